// The frame counter shown in debug mode: highest, average, lowest and current frame rates.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/quality/FPSCounter.h"

namespace game {

class FPSDisplay : public engine::Component {
public:
    struct FPSColor {
        engine::Color color;
        int minimumFPS = 0;
    };

    bool updateColor = true;
    engine::ObjectRef<engine::Text> highestFPSLabel;  // scene
    engine::ObjectRef<engine::Text> averageFPSLabel;  // scene
    engine::ObjectRef<engine::Text> lowestFPSLabel;   // scene
    engine::ObjectRef<engine::Text> currentFPSLabel;  // scene
    // From the highest threshold down.
    std::vector<FPSColor> coloring;

    // "00" to "99"; figures outside are clamped.
    static const std::string& Digits(int fps);
    // The first entry whose threshold is not above the figure; white when none is.
    static engine::Color ColorFor(const std::vector<FPSColor>& coloring, int fps);

    const FPSCounter& counter() const { return counter_; }

protected:
    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Show(engine::Text* label, int fps) const;

    FPSCounter counter_;
};

}  // namespace game
