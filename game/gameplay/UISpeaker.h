// A speaker decoration that breathes slowly and kicks on every beat of the music.
#pragma once

#include "engine/core/Component.h"

namespace game {

class UISpeaker : public engine::Component {
public:
    float animTimeAtRhythm = 0.2f;
    float scaleAtRhythm = 0.95f;
    float animTimeAtNormal = 0.6f;
    float scaleAtNormal = 0.99f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRhythm(float level);
    void StartIdlePulse();
};

}  // namespace game
