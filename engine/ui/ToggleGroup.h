// Keeps at most one toggle of a set on, and with allowSwitchOff false exactly one once any is on.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    // Toggles join the copy themselves.
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    bool AnyTogglesOn() const;
    // Switches every member off (with notices), allowed or not, as a reset.
    void SetAllTogglesOff();

private:
    friend class Toggle;

    void Join(Toggle& toggle);
    void Leave(const Toggle& toggle);
    // A member went on: the others go off.
    void NotifyToggleOn(const Toggle& toggle);

    bool allowSwitchOff_ = false;
    std::vector<ObjectRef<Toggle>> toggles_;
};

}  // namespace engine
