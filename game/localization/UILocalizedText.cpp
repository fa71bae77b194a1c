// A translatable label.
#include "game/localization/UILocalizedText.h"

#include <stdexcept>

#include "engine/core/AsciiCase.h"
#include "engine/core/CloneMap.h"
#include "game/localization/LocalizedManager.h"
#include "game/ui/TextPattern.h"

namespace game {

// Ties a label to a translation key and rewrites it when the key or language changes. Labels
// register with LocalizedManager when enabled and stay registered until destroyed, so a language
// change reaches them in between. Text picks the wording and SetText applies the case style.
UILocalizedText& UILocalizedText::AddTo(engine::Text& label, std::string key) {
    auto& localized = label.gameObject().AddComponent<UILocalizedText>();
    localized.label.Reset(&label);
    localized.SetKey(std::move(key));
    return localized;
}

UILocalizedText& UILocalizedText::AddToLabelOf(engine::Component& holder, std::string key) {
    engine::Text* label = holder.GetComponentInChildren<engine::Text>(true);
    if (!label) throw std::logic_error("[UILocalizedText] " + holder.name() + " has no label for \"" + key + "\"");
    return AddTo(*label, std::move(key));
}

UILocalizedText& UILocalizedText::Show(engine::Text& label, std::string key, std::string english,
                                       std::vector<std::string> arguments) {
    auto* localized = label.GetComponent<UILocalizedText>();
    if (!localized) localized = &AddTo(label, {});
    // The fields are set directly because SetKey ignores an unchanged key and writes nothing while
    // no table is loaded; new arguments or English wording must show in both cases.
    localized->english_ = std::move(english);
    localized->arguments_ = std::move(arguments);
    localized->key_ = std::move(key);
    localized->SetText(localized->Text());
    return *localized;
}

std::string UILocalizedText::Text() const {
    // Empty English wording marks a label that was not given any through Show, so a missing key
    // shows as the key itself.
    if (english_.empty()) return TextPattern::Fill(LocalizedManager::Key(key_, &gameObject()), arguments_);
    return LocalizedManager::Text(key_, english_, arguments_);
}

void UILocalizedText::SetKey(std::string key) {
    if (key == key_) return;
    key_ = std::move(key);
    LocalizedManager::UpdateText(*this);
}

void UILocalizedText::SetText(const std::string& text) {
    if (!label) return;
    std::string styled = text;
    if (textStyle == TextStyle::ToLower) styled = engine::ToLowerAscii(text);
    if (textStyle == TextStyle::ToUpper) styled = engine::ToUpperAscii(text);
    // Compares after styling, so an unchanged result does not touch the label.
    if (label->text() != styled) label->SetText(std::move(styled));
}

void UILocalizedText::Awake() {
    if (!label) label.Reset(GetComponent<engine::Text>());
}

void UILocalizedText::OnEnable() {
    LocalizedManager::Register(*this);
    // Picks up the current language at once instead of waiting for the next change.
    LocalizedManager::UpdateText(*this);
}

void UILocalizedText::Start() { LocalizedManager::Register(*this); }

void UILocalizedText::OnDestroy() { LocalizedManager::Unregister(*this); }

// Passes the label reference through the clone map, so that a copy can refer to its own label.
void UILocalizedText::RemapReferences(const engine::CloneMap& map) { map.Remap(label); }

}  // namespace game
