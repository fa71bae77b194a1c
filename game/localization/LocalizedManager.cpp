// The menus' translation tables and the language choice.
#include "game/localization/LocalizedManager.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "game/localization/SystemLanguage.h"
#include "game/localization/UILocalizedText.h"
#include "game/ui/TextPattern.h"
#include "game/ui/WidgetStore.h"

namespace game {

namespace {

// Keeps one process-wide translation table and pushes its texts into the registered labels. A
// language choice runs through SetLocalized, which records the code and stores it as a preference,
// then LoadLocalized, which replaces the table, tells the subscribers and refreshes the labels. A
// language file that cannot be used sends the choice back to English. The lookups need both a live
// instance and a filled table, so a manager must have run Awake before labels change.
constexpr const char* kTag = "[LocalizationHelper] ";

// Blank text gives an empty string; otherwise "  Play \n" has its first kept character at 2 and
// its last at 5, so 4 characters are copied.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Removes the marker wherever the search meets it, not just at the front: "base_play_base_now"
// becomes "play_now".
std::string WithoutBasePrefix(std::string key) {
    for (std::size_t at = key.find("base_"); at != std::string::npos; at = key.find("base_", at)) key.erase(at, 5);
    return key;
}

// The file's text; nothing when the name could leave the folder or no such file is packaged.
std::optional<std::string> ReadLanguageFile(const std::string& name) {
    if (!engine::IsPlainFileName(name + ".json")) return std::nullopt;
    std::ifstream in(engine::AppPaths::AssetsFolder() / LocalizedManager::kFolder / (name + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first entry of a key wins; a repeated one is logged and dropped. A missing or non-string
// field throws, which LoadLocalized catches for that item alone.
void AddItem(const nlohmann::json& item) {
    const std::string key = item.at("key").get<std::string>();
    std::string value = item.at("value").get<std::string>();
    if (!LocalizedManager::localizedData.emplace(key, std::move(value)).second) engine::Log::Error(key + " is EXIT");
}

}  // namespace

const std::vector<LocalizationCode>& LocalizedManager::languages() {
    // Static because current_ and the index arithmetic in NextLanguage rely on pointers into this
    // list staying valid.
    static const std::vector<LocalizationCode> kLanguages{
        {"en-UK", "English"},   {"de-DE", "Deutsch"},   {"es-ES", "Español"},     {"fr-FR", "Français"},
        {"id-ID", "Indonesian"}, {"ja-JP", "日本"},       {"ko-KR", "한국어"},        {"pt-BR", "Português"},
        {"ru-RU", "Русский"},   {"vi-VN", "Tiếng Việt"}, {"zh-Hans", "中国"},        {"zh-Hant", "中國"},
    };
    return kLanguages;
}

// The code is stored before the file is read, so that LoadLocalized can overwrite the preference
// with English when the load fails.
void LocalizedManager::SetLocalized(const std::string& code) {
    if (!code.empty()) {
        stringCode = code;
    } else {
        stringCode = SystemLanguage::CodeForLocale(systemLanguage ? systemLanguage() : SystemLanguage::FromEnvironment());
    }
    engine::Preferences::SetString(kPreferenceKey, stringCode);
    WidgetStore::Flush("LocalizedManager");
    LoadLocalized(stringCode);
}

void LocalizedManager::LoadLocalized(std::string fileName) {
    if (fileName.empty()) {
        fileName = engine::Preferences::GetString(kPreferenceKey, kDefaultCode);
        // Current() compares against stringCode, so it has to follow the stored choice here. A
        // name passed in leaves stringCode alone; SetLocalized has already set it.
        stringCode = fileName;
    }
    localizedData.clear();
    bool status = true;
    std::optional<std::string> text = ReadLanguageFile(fileName);
    if (text) {
        try {
            const nlohmann::json document = nlohmann::json::parse(*text);
            for (const nlohmann::json& item : document.at("items")) {
                // The inner try confines a malformed item to itself, and the rest of the language
                // still loads.
                try {
                    AddItem(item);
                } catch (const nlohmann::json::exception& error) {
                    engine::Log::Error(std::string(kTag) + "SetLocalized: " + error.what());
                }
            }
        } catch (const nlohmann::json::exception& error) {
            // A file that is not a language file at all counts as missing.
            engine::Log::Error(std::string(kTag) + "SetLocalized: " + fileName + ".json: " + error.what());
            // Drops whatever was added before the failure and resets the text, so the fallback
            // below treats the file as missing.
            localizedData.clear();
            text.reset();
        }
    }
    if (!text) {
        engine::Log::Warning("Cannot find file! " + fileName + ".json");
        engine::Preferences::SetString(kPreferenceKey, kDefaultCode);
        // Ends the fallback: without this return a missing English file would call SetLocalized
        // with the same code forever. Subscribers are not called on this path, and labels keep
        // their present text because the table is empty.
        if (fileName == kDefaultCode) {
            engine::Log::Error("!!! Cannot find file! " + fileName + ".json in Resources folder");
            UpdateAllText();
            return;
        }
        // The nested call loads English, refreshes the labels and reports its own result first;
        // this call then reports false for the language that was asked for.
        SetLocalized(kDefaultCode);
        status = false;
    }
    onSetLocalized.Invoke(status);
    UpdateAllText();
}

// Unlike Text, this has no English wording to fall back on, so a missing key is shown in its
// shortened form, which is also the form logged.
std::string LocalizedManager::Key(const std::string& key, const engine::GameObject* go) {
    if (!instance || localizedData.empty()) return "...";
    if (const auto found = localizedData.find(key); found != localizedData.end()) return Trimmed(found->second);
    const std::string shortened = WithoutBasePrefix(key);
    engine::Log::Error(std::string(kTag) + shortened + " not found" + (go ? " " + stringCode + " " + go->name() : ""));
    return shortened;
}

std::string LocalizedManager::Text(const std::string& key, std::string_view english, const std::vector<std::string>& arguments) {
    if (!instance || localizedData.empty()) return TextPattern::Fill(english, arguments);
    if (const auto found = localizedData.find(key); found != localizedData.end())
        return TextPattern::Fill(Trimmed(found->second), arguments);
    engine::Log::Error(std::string(kTag) + key + " not found " + stringCode);
    return TextPattern::Fill(english, arguments);
}

void LocalizedManager::UpdateText(UILocalizedText& ui) {
    // Without this check, Key would replace the label's built-in wording with "...".
    if (ui.key().empty() || !instance || localizedData.empty()) return;
    ui.SetText(ui.Text());
}

void LocalizedManager::UpdateAllText() {
    if (currentName) {
        if (const LocalizationCode* language = Current()) currentName->SetText(language->name);
    }
    // Labels that no longer exist are dropped before the walk. The walk uses a copy, so
    // registering or unregistering a label during an update cannot invalidate the iteration.
    std::erase_if(uiTextList, [](const engine::ObjectRef<UILocalizedText>& ui) { return !ui; });
    for (const engine::ObjectRef<UILocalizedText>& ui : std::vector(uiTextList))
        if (UILocalizedText* label = ui.get()) UpdateText(*label);
}

void LocalizedManager::NextLanguage(int next) {
    const auto& list = languages();
    const LocalizationCode* language = Current();
    if (list.empty() || !language) return;
    // The position comes from the pointer's distance to the start of the list. A step beyond an
    // end lands on the opposite end whatever its size: from index 10, a step of 3 gives 13 and so
    // index 0. With an unlisted current code nothing happens.
    auto index = static_cast<int>(language - list.data()) + next;
    if (index >= static_cast<int>(list.size())) index = 0;
    if (index < 0) index = static_cast<int>(list.size()) - 1;
    current_ = &list[static_cast<std::size_t>(index)];
    SetLocalized(current_->code);
}

const LocalizationCode* LocalizedManager::Current() {
    // Follows the code, so the name shown never belongs to a language that fell back to English.
    if (current_ && current_->code == stringCode) return current_;
    const auto& list = languages();
    const auto found = std::find_if(list.begin(), list.end(), [](const LocalizationCode& l) { return l.code == stringCode; });
    current_ = found == list.end() ? nullptr : &*found;
    return current_;
}

void LocalizedManager::Register(UILocalizedText& ui) {
    // UILocalizedText registers from both OnEnable and Start, so duplicates are refused here.
    if (!IsRegistered(ui)) uiTextList.emplace_back(&ui);
}

void LocalizedManager::Unregister(const UILocalizedText& ui) {
    // Clears out entries of vanished labels in the same pass.
    std::erase_if(uiTextList, [&ui](const engine::ObjectRef<UILocalizedText>& entry) { return entry.get() == &ui || !entry; });
}

bool LocalizedManager::IsRegistered(const UILocalizedText& ui) {
    return std::any_of(uiTextList.begin(), uiTextList.end(),
                       [&ui](const engine::ObjectRef<UILocalizedText>& entry) { return entry.get() == &ui; });
}

// These statics outlive the component, so they are reset by hand. Subscribers, the name label and
// a replaced locale source go too and must be set again afterwards.
void LocalizedManager::ResetProcessState() {
    instance = nullptr;
    stringCode.clear();
    localizedData.clear();
    uiTextList.clear();
    currentName.Reset();
    onSetLocalized.Clear();
    systemLanguage = nullptr;
    current_ = nullptr;
}

void LocalizedManager::Awake() {
    // The first manager to wake stays the instance; a later one neither replaces it nor loads a
    // language in Start.
    if (instance) return;
    instance = this;
    if (dontDestroyOnLoad) DontDestroyOnLoad(gameObject());
}

void LocalizedManager::Start() {
    if (!loadAtStart || instance != this) return;
    // The empty default matters: with nothing stored, SetLocalized asks for the device's language,
    // whereas LoadLocalized with an empty name would go to English.
    stringCode = engine::Preferences::GetString(kPreferenceKey, "");
    SetLocalized(stringCode);
}

void LocalizedManager::OnDestroy() {
    // A surplus manager going away must not disconnect the active one.
    if (instance == this) instance = nullptr;
}

}  // namespace game
