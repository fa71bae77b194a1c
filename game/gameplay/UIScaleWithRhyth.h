// A decoration that shrinks a little on every beat of the music and springs back.
#pragma once

#include "engine/core/Component.h"

namespace game {

class UIScaleWithRhyth : public engine::Component {
public:
    float animScaleDuration = 0.25f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRhythm(float level);
};

}  // namespace game
