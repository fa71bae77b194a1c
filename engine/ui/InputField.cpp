// A one-line text entry: a click focuses it, typed text and Backspace edit it, Return ends the edit.
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// In UTF-8 the bytes after a character's first have 10 as their top two bits. In C3 A9, a two-byte
// letter, A9 matches and C3 does not.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Whole UTF-8 characters only, so a cut never leaves half of one.
std::string FirstCharacters(const std::string& text, int count) {
    std::size_t end = 0;
    for (int taken = 0; end < text.size() && taken < count; ++taken) {
        // The first byte counts as the character and its continuation bytes come along uncounted.
        // For the bytes 61 C3 A9, a count of 1 ends at 1 and a count of 2 ends at 3.
        ++end;
        while (end < text.size() && IsContinuationByte(text[end])) ++end;
    }
    return text.substr(0, end);
}

// Continuation bytes go first, then the byte that leads them, so one call removes one code point.
// Empty text stays empty.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

// The two references are copied as they stand; RemapReferences is where they go through the clone
// map.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IPointerClickHandler(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(textComponent_);
    map.Remap(placeholder_);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means no limit.
    characterLimit_ = std::max(0, limit);
    // Running the present text through Set again applies a lower limit at once; listeners hear of
    // it if the text was cut.
    Set(text_, true);
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0) text = FirstCharacters(text, characterLimit_);
    // The comparison comes after the cut and before the move, so typing at a full limit changes
    // nothing and raises no event.
    const bool changed = text != text_;
    text_ = std::move(text);
    // The display is updated before listeners run, and also when the text is the same.
    Show();
    if (changed && notify) onValueChanged_.Invoke(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::Show() const {
    if (Text* shown = textComponent_.get()) shown->SetText(text_);
    if (Graphic* hint = placeholder_.get()) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    // OnDisable and Update both call this, and the check keeps an edit from ending twice.
    if (!focused_) return;
    // Focus is dropped before the listeners run, so one that calls back into this method returns
    // at once.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

bool InputField::PressedElsewhere() const {
    const EventSystem* events = EventSystem::current();
    const auto isHere = [this, events](Vector2 at) {
        // Without an event system, or with nothing hit, the press counts as elsewhere. A hit on a
        // child of this element counts as here.
        GameObject* hit = events ? events->Raycast(at) : nullptr;
        return hit && hit->transform().IsChildOf(transform());
    };
    if (Input::GetMouseButtonDown(0) && !isHere(Input::mousePosition())) return true;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Began && !isHere(touch.position)) return true;
    }
    return false;
}

void InputField::Update() {
    if (!focused_) return;
    // This is checked before input is read, so text typed in the frame of a press elsewhere is not
    // added.
    if (!IsInteractable() || PressedElsewhere()) {
        DeactivateInputField();
        return;
    }
    // Edits are made on a copy and set once, giving at most one change event for the frame from
    // here. Backspace acts before typed text: "ab" with Backspace and "c" becomes "ac".
    std::string edited = text_;
    if (Input::GetKeyDown("Backspace")) DropLastCharacter(edited);
    for (const char c : Input::inputString())
        if (c != '\n' && c != '\r') edited += c;
    // The text is stored before Return is checked, so onEndEdit includes characters typed in the
    // same frame.
    SetText(std::move(edited));
    if (Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter")) DeactivateInputField();
}

}  // namespace engine
