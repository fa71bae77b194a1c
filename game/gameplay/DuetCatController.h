// A companion singer that strikes a pose on every hit of the player and relaxes half a second later.
#pragma once

// Scene wiring: as SpinAnimController (a skeletal player; overrideAnimName for its names).

#include <any>

#include "game/gameplay/SpinAnimController.h"

namespace game {

// Listens to OnNoteHited while enabled. Each hit restarts the Left pose's animation, whatever
// the pose before; idleTimerMax seconds of game time after the last hit it loops Idle again.
class DuetCatController : public SpinAnimController {
public:
    float idleTimerMax = 0.5f;
    float idleTimer = 0.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnNoteHited(const std::any& data);
    void PlayPose(eCharacterState state, bool loop);
};

}  // namespace game
