// The message box: texts, two buttons with one callback each, back-key close.
#include "game/ui/PopupMes.h"

#include <utility>

#include "engine/core/AsciiCase.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace game {

// Registers the one box that the static calls work on; the box that woke last takes the place.
// Show fills in the texts and rebinds the buttons before starting the show animation. A button
// press stores its callback in the shared slot and starts hiding, and the end of the hide
// animation empties that slot and runs what it held.
void PopupMes::Awake() { instance = this; }

void PopupMes::OnDestroy() {
    // If a newer box has already registered, the older one's destruction must not unregister it.
    if (instance == this) instance = nullptr;
}

void PopupMes::RemapReferences(const engine::CloneMap& map) {
    // Covers each scene reference of the class; a newly added one needs its own line here.
    map.Remap(anim);
    map.Remap(title);
    map.Remap(message);
    map.Remap(image);
    map.Remap(confirmButton);
    map.Remap(cancelButton);
    map.Remap(confirmButtonContent);
    map.Remap(cancelButtonContent);
}

void PopupMes::Show(const std::string& titleText, const std::string& messageText, const std::string& confirmText,
                    Action onConfirm, const std::string& cancelText, Action onCancel,
                    std::optional<engine::Sprite> sprite, bool canHideOnHardwareButton) {
    if (!instance) {
        engine::Log::Error("PopupMes NULL");
        return;
    }
    // Tested before anything is written, so a dropped call leaves the current texts, callbacks and
    // back-key setting as they were. A box at rest on screen is simply refilled.
    if (IsAnimation()) return;
    CanHideOnHardwareButtonClick = canHideOnHardwareButton;
    instance->Fill(titleText, messageText, confirmText, std::move(onConfirm), cancelText, std::move(onCancel),
                   std::move(sprite));
    if (instance->anim) instance->anim->Show();
}

void PopupMes::Fill(const std::string& titleText, const std::string& messageText, const std::string& confirmText,
                    Action onConfirm, const std::string& cancelText, Action onCancel,
                    std::optional<engine::Sprite> sprite) {
    if (title) title->SetText(engine::ToUpperAscii(titleText));
    if (image) {
        // Without a sprite the whole image object is switched off, so a picture from an earlier
        // message does not linger.
        image->gameObject().SetActive(sprite.has_value());
        image->SetSprite(std::move(sprite));
    }
    if (message) message->SetText(messageText);
    if (confirmButtonContent) confirmButtonContent->SetText(engine::ToUpperAscii(confirmText));
    if (confirmButton) Bind(*confirmButton, std::move(onConfirm));
    if (!cancelButton) return;
    // With no text the button is hidden and onCancel is discarded unbound.
    if (cancelText.empty()) {
        cancelButton->gameObject().SetActive(false);
        return;
    }
    if (cancelButtonContent) cancelButtonContent->SetText(engine::ToUpperAscii(cancelText));
    // Needed because an earlier message without cancel text may have switched the button off.
    cancelButton->gameObject().SetActive(true);
    Bind(*cancelButton, std::move(onCancel));
}

void PopupMes::Bind(engine::Button& button, Action action) {
    // The box is reused, so without this each Show would leave another listener on the button. It
    // also removes listeners added elsewhere.
    button.onClick().RemoveAllListeners();
    button.onClick().AddListener(&button, [action = std::move(action)] {
        // Must be stored before Hide, whose completion reads it. It is a copy, so the listener
        // keeps its own.
        actionOnHide = action;
        Hide();
    });
}

void PopupMes::Hide() {
    if (!instance || !instance->anim) return;
    instance->anim->Hide([] {
        // The slot is emptied before the action runs, so the action cannot run twice and may
        // itself open another box. An empty action is skipped.
        if (Action action = std::exchange(actionOnHide, nullptr)) action();
    });
}

UIAnimStatus PopupMes::Status() {
    return instance && instance->anim ? instance->anim->Status() : UIAnimStatus::IsHide;
}

bool PopupMes::IsAnimation() { return instance && instance->anim && instance->anim->IsAnimation(); }

void PopupMes::LateUpdate() {
    // IsShow limits the key to a fully shown box; presses during an animation do nothing.
    if (engine::Input::backKeyDown() && Status() == UIAnimStatus::IsShow && CanHideOnHardwareButtonClick) {
        // Clears the slot so that this hide ends without running a callback.
        actionOnHide = nullptr;
        Hide();
    }
}

}  // namespace game
