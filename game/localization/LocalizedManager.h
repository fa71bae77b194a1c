// Translates the menus' labels: one table of key -> text per language, loaded from the packaged
// "localization/<code>.json", written into every registered label.
#pragma once

// Scene wiring: currentName (optional, the label showing the current language's own name).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationCode.h"

namespace game {

class UILocalizedText;

class LocalizedManager : public engine::Component {
public:
    static constexpr const char* kPreferenceKey = "localize";
    static constexpr const char* kDefaultCode = "en-UK";
    // Packaged resources folder of the language files.
    static constexpr const char* kFolder = "localization";

    static inline LocalizedManager* instance = nullptr;
    static inline std::string stringCode;
    static inline std::map<std::string, std::string> localizedData;
    static inline std::vector<engine::ObjectRef<UILocalizedText>> uiTextList;
    static inline engine::ObjectRef<engine::Text> currentName;
    static inline engine::SubscriberList<bool> onSetLocalized;
    // The device's locale ("de_DE.UTF-8"); the desktop's locale variables unless replaced.
    static inline std::function<std::string()> systemLanguage;

    // The menu scene stays loaded for the whole run, so the manager needs no moving.
    bool dontDestroyOnLoad = false;
    bool loadAtStart = true;

    // The twelve languages, in the order the settings step through them.
    static const std::vector<LocalizationCode>& languages();

    // An empty code picks the language from the device and stores it under "localize".
    static void SetLocalized(const std::string& code);
    // An empty name loads the stored language.
    static void LoadLocalized(std::string fileName);
    // The trimmed text of the key; "..." before any table is loaded; a missing key without its
    // "base_" and an error naming the key, the language and the object.
    static std::string Key(const std::string& key, const engine::GameObject* go = nullptr);
    // A text the game writes in code: the key's trimmed text with the arguments in its numbered
    // places ("{0}"); `english` in their stead while no table is loaded or the table lacks the key.
    static std::string Text(const std::string& key, std::string_view english, const std::vector<std::string>& arguments = {});
    // Nothing until a table is loaded, so labels keep the text they were built with.
    static void UpdateText(UILocalizedText& ui);
    static void UpdateAllText();
    // Steps `next` places through the languages, wrapping at both ends.
    static void NextLanguage(int next);
    // The language whose code is stringCode, looked up on first use; null when none is.
    static const LocalizationCode* Current();

    static void Register(UILocalizedText& ui);
    static void Unregister(const UILocalizedText& ui);
    static bool IsRegistered(const UILocalizedText& ui);

    // Forgets the process-wide state, as a fresh run starts.
    static void ResetProcessState();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline const LocalizationCode* current_ = nullptr;
};

}  // namespace game
