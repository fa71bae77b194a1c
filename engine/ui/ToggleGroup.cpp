// Keeps at most one toggle of a set on, and with allowSwitchOff false exactly one once any is on.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const ObjectRef<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    // Set runs listeners, which may enable or disable toggles and so change toggles_ through Join
    // and Leave. Looping over a copy keeps the iteration valid.
    const std::vector<ObjectRef<Toggle>> members = toggles_;
    for (const ObjectRef<Toggle>& member : members)
        if (Toggle* toggle = member.get()) toggle->Set(false, true);
}

// Joining twice has no effect, because OnEnable and SetGroup may both add the same toggle. Dead
// references are dropped on the way.
void ToggleGroup::Join(Toggle& toggle) {
    std::erase_if(toggles_, [](const ObjectRef<Toggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Leave(const Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const ObjectRef<Toggle>& t) { return !t || t.get() == &toggle; });
}

// Set(false, ...) does not call back into the group, so switching the others off cannot recurse.
void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
    const std::vector<ObjectRef<Toggle>> members = toggles_;
    for (const ObjectRef<Toggle>& member : members)
        if (Toggle* other = member.get(); other && other != &toggle) other->Set(false, true);
}

}  // namespace engine
