// What the rating pop-ups ask of the battle camera: a short shake at combo check-points.
#pragma once

namespace game {

// The battle camera implements it.
class ICameraShake {
public:
    virtual ~ICameraShake() = default;
    virtual void DoShakeCamera() = 0;
};

}  // namespace game
