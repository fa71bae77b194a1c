// An on/off UI control: a click flips it, its check graphic shows when on, listeners hear every change.
#include "engine/ui/Toggle.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// onValueChanged_ is left out of the list on purpose of the rule in the header. The copied
// references still name the original's graphic and group until RemapReferences runs.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), IPointerClickHandler(other), isOn_(other.isOn_), graphic_(other.graphic_),
      group_(other.group_) {}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(graphic_);
    map.Remap(group_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) group_->Join(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_) group_->Leave(*this);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Leave(*this);
    group_ = group;
    // A toggle that is not active only remembers its group; OnEnable joins it later.
    if (!group_ || !isActiveAndEnabled()) return;
    group_->Join(*this);
    if (isOn_) group_->NotifyToggleOn(*this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

// The early return makes a repeated value silent. The group is settled before the listeners run,
// so they find the other members already off. With notify false those other members still tell
// their own listeners.
void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (isOn_ && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(*this);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() const {
    if (Graphic* check = graphic_.get()) check->SetTint(check->tint().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // Only a click is held back here; SetIsOn(false) can still leave the group with nothing on.
    const bool keepOn = isOn_ && group_ && !group_->allowSwitchOff();
    if (!keepOn) SetIsOn(!isOn_);
}

}  // namespace engine
