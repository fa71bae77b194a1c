// A timing offset in the settings: − and + buttons step it (a step a press, repeating while one
// is held) and a label shows the value as it is stored.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// Scene wiring: minusButton, plusButton, valueText, and the value's read and write (the write
// clamps). The label follows the stored value, so one stored elsewhere (the calibration) shows.
class OffsetStepper : public engine::Component {
public:
    static constexpr int kStepMs = 5;
    // Seconds a button is held before it repeats, and between repeats.
    static constexpr float kRepeatDelay = 0.45f;
    static constexpr float kRepeatInterval = 0.06f;

    engine::ObjectRef<engine::Button> minusButton;  // scene
    engine::ObjectRef<engine::Button> plusButton;   // scene
    engine::ObjectRef<engine::Text> valueText;      // scene
    std::function<int()> read;
    std::function<void(int)> write;

    // One step down (−1) or up (+1).
    void Step(int direction);

protected:
    void Start() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    struct Hold {
        float heldFor = 0.0f;
        float nextRepeat = kRepeatDelay;
        // The press has repeated, so its release is no extra step.
        bool repeated = false;
    };

    void Follow(const engine::Button* button, int direction, Hold& hold);
    void Refresh();

    Hold minusHold_;
    Hold plusHold_;
    std::optional<int> shown_;
};

}  // namespace game
