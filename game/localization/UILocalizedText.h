// A translatable label: the key whose text the localized manager writes into the label on this object.
#pragma once

#include <string>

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

    const std::string& key() const { return key_; }
    // Updates the label when the key changes.
    void SetKey(std::string key);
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
};

}  // namespace game
