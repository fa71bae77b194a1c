#include "game/screens/calibration/OffsetStepper.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "game/screens/calibration/OffsetText.h"

namespace game {

void OffsetStepper::RemapReferences(const engine::CloneMap& map) {
    map.Remap(minusButton);
    map.Remap(plusButton);
    map.Remap(valueText);
}

void OffsetStepper::Start() {
    if (minusButton) minusButton->onClick().AddListener(this, [this] {
        if (!minusHold_.repeated) Step(-1);
    });
    if (plusButton) plusButton->onClick().AddListener(this, [this] {
        if (!plusHold_.repeated) Step(1);
    });
    Refresh();
}

void OffsetStepper::Step(int direction) {
    if (read && write) write(read() + direction * kStepMs);
    Refresh();
}

void OffsetStepper::Update() {
    Follow(minusButton.get(), -1, minusHold_);
    Follow(plusButton.get(), 1, plusHold_);
    Refresh();
}

// Whether the event system takes this frame's release before or after this update, the click
// of the release still finds `repeated` as the press left it: only an update that finds the
// button up clears it.
void OffsetStepper::Follow(const engine::Button* button, int direction, Hold& hold) {
    if (!button || !button->IsInteractable() || !button->isPointerDown()) {
        hold = {};
        return;
    }
    // Dragged off the button, the press waits.
    if (!button->isPointerInside()) return;
    hold.heldFor += engine::Time::unscaledDeltaTime();
    while (hold.heldFor >= hold.nextRepeat) {
        Step(direction);
        hold.repeated = true;
        hold.nextRepeat += kRepeatInterval;
    }
}

void OffsetStepper::Refresh() {
    if (!read || !valueText) return;
    const int value = read();
    if (shown_ == value) return;
    shown_ = value;
    ShowOffset(*valueText, value);
}

}  // namespace game
