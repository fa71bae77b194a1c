// A one-line text entry: a click focuses it, typed text and Backspace edit it, Return ends the edit.
#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// While focused it takes the frame's typed text (Input::inputString) and Backspace in its Update;
// Return ends the edit, and so does a press anywhere else. The text component shows the text, the
// placeholder shows only while it is empty. characterLimit counts characters, not bytes.
class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() = default;
    // Listeners added at run time belong to the original; the copy starts with none, unfocused.
    InputField(const InputField& other);

    const std::string& text() const { return text_; }
    // Cut to the limit; listeners hear a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: onEndEdit hears the text.
    void DeactivateInputField();

    UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(std::string text, bool notify);
    bool PressedElsewhere() const;
    void Show() const;

    std::string text_;
    int characterLimit_ = 0;
    ObjectRef<Text> textComponent_;
    ObjectRef<Graphic> placeholder_;
    bool focused_ = false;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
