// What a graphics level sets in the renderer.
#pragma once

#include "game/quality/Quality.h"

namespace game {

struct QualitySettings {
    enum class Shadows { None, HardOnly, All };

    // The fixed-DPI resolution scaling factor.
    float resolutionScale = 1.0f;
    Shadows shadows = Shadows::All;
    int antiAliasing = 0;

    bool operator==(const QualitySettings&) const = default;

    // Any value outside the four levels gets the High settings.
    static QualitySettings For(Quality quality);
};

}  // namespace game
