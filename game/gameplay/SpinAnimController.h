// Drives one singer's animation: turns a pose into an animation name and plays it.
#pragma once

// Scene wiring: skeletonAnimation or fbf_Anim (the skeletal one wins when both are set);
// overrideAnimName for a character whose animations are named otherwise (applied only by
// controllers that call UpdateAnimationName, such as DuetCatController); rightOffsetX and
// leftOffsetX for facing.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SkeletonAnimation.h"
#include "engine/graphics/SpriteAnimator.h"
#include "game/gameplay/AnimationNamePair.h"
#include "game/gameplay/eCharacterState.h"

namespace game {

// The plain controller the conductor sets poses on: the pose table and the two players.
// With neither player set the pose is only recorded. A name the character lacks is ignored:
// the pose is still taken and the animation before it goes on.
class SpinAnimController : public engine::Component {
public:
    SpinAnimController();
    SpinAnimController(const SpinAnimController& other) = default;

    engine::ObjectRef<engine::SpriteAnimator> fbf_Anim;             // scene
    engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;  // scene
    // Names of the skeletal player's animations, kept for authoring; playing goes by the table.
    std::string idle, left, down, up, right, sad;                    // scene
    std::map<eCharacterState, std::string> stateAnimationNamePairs;
    std::vector<AnimationNamePair> overrideAnimName;                 // scene
    // Played for a pose the table lacks.
    std::string defaltAnimName = "Idle";
    bool isRightStart = true;
    float rightOffsetX = 0.0f;  // scene
    float leftOffsetX = 0.0f;   // scene
    eCharacterState currState = eCharacterState::None;

    eCharacterState CurrentState() const { return currState; }
    // A repeated pose does not restart its animation; Idle and Sad loop.
    void set_CurrentState(eCharacterState state);

    virtual void SetAnimation(const std::string& anim, bool isloop);
    virtual void SetFBFAnimation(const std::string& animName);
    virtual std::string GetAnimationNameByState(eCharacterState stage) const;
    // Writes overrideAnimName into the table, in order, adding poses it lacks.
    virtual void UpdateAnimationName();

    // Facing for the shooter mode: scale x and the offset of the side moved to.
    void FlipDirection(bool isMoveRight);

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
