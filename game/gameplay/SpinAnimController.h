// Drives one singer's animation: turns a pose into an animation name and plays it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SkeletonAnimation.h"
#include "engine/graphics/SpriteAnimator.h"
#include "game/gameplay/eCharacterState.h"

#include <map>
#include <string>

namespace game {

// The plain controller the conductor sets poses on: the pose table and the two players.
// With both players set the skeletal one is used; with neither the pose is only recorded.
class SpinAnimController : public engine::Component {
public:
    SpinAnimController();
    SpinAnimController(const SpinAnimController& other) = default;

    engine::ObjectRef<engine::SpriteAnimator> fbf_Anim;
    engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;
    std::map<eCharacterState, std::string> stateAnimationNamePairs;
    // Played for a pose the table lacks.
    std::string defaltAnimName = "Idle";
    eCharacterState currState = eCharacterState::None;

    eCharacterState CurrentState() const { return currState; }
    // A repeated pose does not restart its animation.
    void set_CurrentState(eCharacterState state);

    // A name the character lacks is ignored.
    virtual void SetAnimation(const std::string& anim, bool isloop);
    virtual void SetFBFAnimation(const std::string& animName);
    virtual std::string GetAnimationNameByState(eCharacterState stage) const;

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
