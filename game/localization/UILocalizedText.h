// A translatable label: the key whose text the localized manager writes into the label on this object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game {

class UILocalizedText : public engine::Component {
public:
    enum class TextStyle { Normal = 0, ToLower = 1, ToUpper = 2 };

    // The label on this object when unset.
    engine::ObjectRef<engine::Text> label;  // scene, optional
    TextStyle textStyle = TextStyle::Normal;

    // Makes a built label translatable under the key.
    static UILocalizedText& AddTo(engine::Text& label, std::string key);
    // The same for the first label under a button, or any object.
    static UILocalizedText& AddToLabelOf(engine::Component& holder, std::string key);
    // A text the game writes into a label in code, kept in the current language from then on: the
    // key's text with the arguments in its numbered places ("{0}"), or `english` (filled the same
    // way) while no language is loaded. The label's translatable part is reused when it has one.
    static UILocalizedText& Show(engine::Text& label, std::string key, std::string english,
                                 std::vector<std::string> arguments = {});

    const std::string& key() const { return key_; }
    // Updates the label when the key changes.
    void SetKey(std::string key);
    // What the label shows in the current language.
    std::string Text() const;
    // Nothing without a label or when the text is already shown; the style's case otherwise
    // (ASCII letters only: the other scripts are written in the case they are shown in).
    void SetText(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::string key_;
    // Set by Show: the text in English and the arguments of the numbered places.
    std::string english_;
    std::vector<std::string> arguments_;
};

}  // namespace game
