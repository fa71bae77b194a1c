// The sliding-switch look of a toggle: the handle slides across and changes colour.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace game {

// The handle is authored at its "off" place; "on" mirrors its x.
class SwitchToggle : public engine::Component {
public:
    static constexpr float kSwitchSeconds = 0.5f;

    engine::ObjectRef<engine::RectTransform> handle;  // scene
    engine::Color handleActiveColor = engine::Color::white();
    engine::ObjectRef<engine::Image> handleImage;     // scene
    engine::ObjectRef<engine::Toggle> toggle;         // scene

    engine::Color handleDefaultColor() const { return handleDefaultColor_; }
    engine::Vector2 handlePosition() const { return handlePosition_; }
    void OnSwitch(bool on);

protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Color handleDefaultColor_ = engine::Color::white();
    engine::Vector2 handlePosition_;
};

}  // namespace game
