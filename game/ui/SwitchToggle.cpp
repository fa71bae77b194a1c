// The switch's handle tweens.
#include "game/ui/SwitchToggle.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/UITween.h"
#include "game/ui/Tweens.h"

namespace game {

// Records the handle's authored position and colour as the "off" look before anything moves them,
// then listens to the toggle. Later changes tween between that look and the "on" one, while a
// toggle that is already on is set directly.
void SwitchToggle::Awake() {
    if (handle) handlePosition_ = handle->anchoredPosition();
    if (handleImage) handleDefaultColor_ = handleImage->color();
    if (!toggle) return;
    toggle->onValueChanged().AddListener(this, [this](bool on) { OnSwitch(on); });
    if (!toggle->isOn()) return;
    // Already on when the screen opens: no slide.
    if (handle) handle->SetAnchoredPosition({-handlePosition_.x, handlePosition_.y});
    if (handleImage) handleImage->SetColor(handleActiveColor);
}

void SwitchToggle::RemapReferences(const engine::CloneMap& map) {
    map.Remap(handle);
    map.Remap(handleImage);
    map.Remap(toggle);
}

void SwitchToggle::OnSwitch(bool on) {
    if (handle) {
        // Stops a slide still under way, so quick flips do not leave two tweens pulling at the
        // same handle.
        Tweens::Kill(handle.get());
        // Targets derive from the stored position, not the current one: authored at x = -20, on
        // goes to 20 and off returns to -20, even from mid-slide.
        engine::UITween::DOAnchorPosX(Tweens::Manager(), *handle, on ? -handlePosition_.x : handlePosition_.x,
                                      kSwitchSeconds);
    }
    if (handleImage) {
        Tweens::Kill(handleImage.get());
        engine::UITween::DOColor(Tweens::Manager(), *handleImage, on ? handleActiveColor : handleDefaultColor_,
                                 kSwitchSeconds);
    }
}

}  // namespace game
