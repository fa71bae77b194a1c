// Drives one singer's animation.
#include "game/gameplay/SpinAnimController.h"

#include <exception>

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"

namespace game {

// A pose set on the controller is looked up in the table built here, and the name found goes to
// the skeletal player or, without one, to the sprite animator. Start puts the singer in Idle, and
// later poses come through set_CurrentState. Overrides change only the table, so they show from
// the next pose change on. Facing is separate and touches only the transform.
SpinAnimController::SpinAnimController()
    : stateAnimationNamePairs{
          {eCharacterState::Idle, "idle"},        {eCharacterState::Left, "iii"},
          {eCharacterState::Down, "ooo"},         {eCharacterState::Up, "aaa"},
          {eCharacterState::Right, "eee"},        {eCharacterState::SadLeft, "sad aaa"},
          {eCharacterState::SadDown, "sad eee"},  {eCharacterState::SadUp, "sad iii"},
          {eCharacterState::SadRight, "sad ooo"}, {eCharacterState::Sad, "sad"},
      } {}

void SpinAnimController::set_CurrentState(eCharacterState state) {
    if (state == currState) return;
    // Recorded before playing, so a pose whose animation is missing is not tried again until
    // another pose comes between.
    currState = state;
    const std::string name = GetAnimationNameByState(state);
    const bool loop = state == eCharacterState::Idle || state == eCharacterState::Sad;
    // Only the skeletal player is told whether to loop; the sprite animator gets just the name.
    if (skeletonAnimation)
        SetAnimation(name, loop);
    else if (fbf_Anim)
        SetFBFAnimation(name);
}

void SpinAnimController::SetAnimation(const std::string& anim, bool isloop) {
    engine::SkeletonAnimation* player = skeletonAnimation.get();
    if (anim.empty() || !player) return;
    try {
        player->SetLoop(isloop);
        player->SetAnimation(0, anim, isloop);
    } catch (const std::exception&) {
        // Characters need not have every pose; the pose is still taken.
    }
}

void SpinAnimController::SetFBFAnimation(const std::string& animName) {
    engine::SpriteAnimator* animator = fbf_Anim.get();
    if (!animator) return;
    try {
        animator->Play(animName, 0.0f);
    } catch (const std::exception&) {
        // As SetAnimation: a missing animation leaves the current one playing.
    }
}

// Looks up without inserting, so an unknown pose such as None gets the default name and leaves the
// table as it was.
std::string SpinAnimController::GetAnimationNameByState(eCharacterState stage) const {
    const auto found = stateAnimationNamePairs.find(stage);
    return found == stateAnimationNamePairs.end() ? defaltAnimName : found->second;
}

void SpinAnimController::UpdateAnimationName() {
    // When a pose is listed twice, the later pair wins.
    for (const AnimationNamePair& pair : overrideAnimName) stateAnimationNamePairs[pair.state] = pair.animName;
}

void SpinAnimController::FlipDirection(bool isMoveRight) {
    engine::Vector3 scale = transform().localScale();
    engine::Vector3 position = transform().localPosition();
    scale.x = isMoveRight && isRightStart ? 1.0f : -1.0f;
    // The offset replaces the local x instead of adding to it, so repeated calls do not drift; y
    // and z stay.
    position.x = isMoveRight ? rightOffsetX : leftOffsetX;
    transform().SetLocalScale(scale);
    transform().SetLocalPosition(position);
}

// currState begins as None, so this first Idle is not dropped as a repeat. A pose set before Start
// gives way to it.
void SpinAnimController::Start() { set_CurrentState(eCharacterState::Idle); }

void SpinAnimController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(fbf_Anim);
    map.Remap(skeletonAnimation);
}

}  // namespace game
