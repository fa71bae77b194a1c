// The calibration's tap area: a press counts when the finger or the button goes down, as a
// note is hit, not when it lifts.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/UIEvent.h"

namespace game {

class TapPad : public engine::Component, public engine::IPointerDownHandler {
public:
    TapPad() = default;
    // Listeners added at run time belong to the original; the copy starts with none.
    TapPad(const TapPad& other) : engine::Component(other), engine::IPointerDownHandler(other) {}

    engine::UIEvent<>& onPress() { return onPress_; }

    void OnPointerDown(engine::PointerEventData&) override { onPress_.Invoke(); }

private:
    engine::UIEvent<> onPress_;
};

}  // namespace game
