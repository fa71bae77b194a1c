// A settings toggle whose state persists under the object's name.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Toggle.h"

namespace game {

class UIToggle : public engine::Component {
public:
    // The toggle on this object when unset.
    engine::ObjectRef<engine::Toggle> toggle;  // scene, optional
    bool autoSaveLoad = false;

    // Reads the stored state (the toggle's own when none), puts the toggle in it and returns it.
    bool isOn();
    void SetIsOn(bool on);
    void OnChangedAction(std::function<void(bool)> action);

protected:
    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnValueChanged(bool on);
};

}  // namespace game
