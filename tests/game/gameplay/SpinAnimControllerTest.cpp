// Poses to animation names (table, overrides, default), playing them, repeats, missing names, the companion.
#include "game/gameplay/SpinAnimController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/SkeletonAnimation.h"
#include "engine/graphics/SpriteAnimator.h"
#include "game/core/EventDispatcher.h"
#include "game/gameplay/DuetCatController.h"
#include "game/gameplay/NoteHitParticleDatum.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/GameplayState.h"

using game::eCharacterState;
using game::SpinAnimController;

namespace {

// Every pose's animation but "sad ooo"; each pass lasts 2 s, so a restart shows in trackTime.
std::shared_ptr<engine::SkeletonData> Singer(std::initializer_list<const char*> extra = {}) {
    auto data = std::make_shared<engine::SkeletonData>();
    // Names are matched by case, so "idle" and "Idle" are two animations: the first is the Idle
    // pose, the second the default for poses without an entry.
    for (const char* name : {"idle", "iii", "ooo", "aaa", "eee", "sad aaa", "sad eee", "sad iii", "sad", "Idle"})
        data->AddAnimation({.name = name, .poseDuration = 2.0f});
    for (const char* name : extra) data->AddAnimation({.name = name, .poseDuration = 2.0f});
    return data;
}

// Skeletal creates a singer with a controller of the wanted type, and Track reads what its
// skeleton is playing. Tests set poses on the controller and check the result on the track, so
// they cover both the choice of name and the playing.
class SpinAnimControllerTest : public testing_support::GameTest {
    testing_support::ForgottenState<testing_support::ForgetGameplayState> forgotten_;

protected:
    template <class Controller = SpinAnimController>
    Controller& Skeletal(std::initializer_list<const char*> extra = {}) {
        engine::GameObject& object = engine::GameObject::Create("Singer");
        skeleton_ = &object.AddComponent<engine::SkeletonAnimation>(Singer(extra));
        auto& controller = object.AddComponent<Controller>();
        // Connected before the first frame, in which the controller takes its Idle pose and starts
        // playing.
        controller.skeletonAnimation = skeleton_;
        return controller;
    }

    // The entry is dereferenced unchecked, so an animation must have been started first, which the
    // first frame does.
    const engine::TrackEntry& Track() const { return *skeleton_->GetCurrent(0); }

    // Points to the skeleton made last; after a second call of Skeletal, Track no longer reads the
    // first singer.
    engine::SkeletonAnimation* skeleton_ = nullptr;
};

TEST_F(SpinAnimControllerTest, EachPoseNamesItsAnimationAndOverridesReplaceOrExtendTheTable) {
    // Looking up names needs neither a game object nor a skeleton, so a bare controller is enough.
    SpinAnimController controller;
    // Left is listed twice to show that the later entry wins. Die has no entry in the table, so
    // its override adds one in place of the default.
    controller.overrideAnimName = {{eCharacterState::Left, "cat left"}, {eCharacterState::Die, "cat die"},
                                   {eCharacterState::Left, "cat left 2"}};
    struct Case {
        eCharacterState pose;
        const char* plain;
        const char* overridden;
    };
    // The sad names do not follow the plain ones: Left is "iii" but SadLeft is "sad aaa". Deriving
    // one set from the other would break the poses.
    const Case cases[] = {
        {eCharacterState::Idle, "idle", "idle"},         {eCharacterState::Left, "iii", "cat left 2"},
        {eCharacterState::Down, "ooo", "ooo"},           {eCharacterState::Up, "aaa", "aaa"},
        {eCharacterState::Right, "eee", "eee"},          {eCharacterState::SadLeft, "sad aaa", "sad aaa"},
        {eCharacterState::SadDown, "sad eee", "sad eee"}, {eCharacterState::SadUp, "sad iii", "sad iii"},
        {eCharacterState::SadRight, "sad ooo", "sad ooo"}, {eCharacterState::Sad, "sad", "sad"},
        {eCharacterState::None, "Idle", "Idle"},          {eCharacterState::Die, "Idle", "cat die"},
        {eCharacterState::HitSubNote, "Idle", "Idle"},    {eCharacterState::HitLastSubNote, "Idle", "Idle"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(controller.GetAnimationNameByState(c.pose), c.plain) << static_cast<int>(c.pose);
    // Filling overrideAnimName changes nothing by itself. The loop above still gets the plain
    // names, and this call merges the overrides into the table.
    controller.UpdateAnimationName();
    for (const Case& c : cases)
        EXPECT_EQ(controller.GetAnimationNameByState(c.pose), c.overridden) << static_cast<int>(c.pose);
}

TEST_F(SpinAnimControllerTest, TakesIdleLoopingWhenItFirstRunsAndPlaysHitsOnce) {
    SpinAnimController& controller = Skeletal();
    EXPECT_EQ(controller.CurrentState(), eCharacterState::None);
    // The controller starts in None and takes Idle in its first frame, not when it is created.
    app().Step();
    EXPECT_EQ(controller.CurrentState(), eCharacterState::Idle);
    EXPECT_EQ(Track().animationName, "idle");
    EXPECT_TRUE(Track().loop);
    controller.set_CurrentState(eCharacterState::Up);
    EXPECT_EQ(Track().animationName, "aaa");
    // A hit pose plays through once, while Idle and Sad loop because they can last for any length
    // of time.
    EXPECT_FALSE(Track().loop);
    controller.set_CurrentState(eCharacterState::Sad);
    EXPECT_TRUE(Track().loop);
}

TEST_F(SpinAnimControllerTest, ARepeatedPoseKeepsItsAnimationRunningWhileAnotherPoseInBetweenRestartsIt) {
    SpinAnimController& controller = Skeletal();
    app().Step();
    controller.set_CurrentState(eCharacterState::Left);
    // Thirty frames are 0.5 s, a quarter of the 2 s pass, so a restart would show clearly as a
    // time of 0.
    app().Step(30);
    controller.set_CurrentState(eCharacterState::Left);
    EXPECT_NEAR(Track().trackTime, 0.5, 1e-6) << "the second Left does not restart";
    // The comparison is with the current pose only, so one change in between is enough for Left to
    // start from 0 again.
    controller.set_CurrentState(eCharacterState::Down);
    controller.set_CurrentState(eCharacterState::Left);
    EXPECT_EQ(Track().trackTime, 0.0);
    EXPECT_EQ(Track().animationName, "iii");
}

// The singer has no "sad ooo", the animation of SadRight. The pose is stored before or regardless
// of the failed lookup, so CurrentState and the running animation can disagree afterwards.
TEST_F(SpinAnimControllerTest, AMissingAnimationIsIgnoredButThePoseIsTaken) {
    SpinAnimController& controller = Skeletal();
    app().Step();
    controller.set_CurrentState(eCharacterState::SadDown);
    controller.set_CurrentState(eCharacterState::SadRight);
    EXPECT_EQ(controller.CurrentState(), eCharacterState::SadRight);
    EXPECT_EQ(Track().animationName, "sad eee") << "the animation before goes on";
}

TEST_F(SpinAnimControllerTest, FrameByFrameCharactersPlayFromTheFirstFrameAndTheSkeletonWinsWhenBothExist) {
    engine::GameObject& object = engine::GameObject::Create("Flat");
    auto& animator = object.AddComponent<engine::SpriteAnimator>();
    for (const char* name : {"idle", "eee"}) animator.AddClip({.name = name});
    auto& controller = object.AddComponent<SpinAnimController>();
    // This character has no skeletonAnimation, so the poses go to the frame-by-frame animator
    // under the same names.
    controller.fbf_Anim = &animator;
    app().Step();
    EXPECT_EQ(animator.currentClip(), "idle");
    controller.set_CurrentState(eCharacterState::Right);
    EXPECT_EQ(animator.currentClip(), "eee");
    EXPECT_EQ(animator.time(), 0.0);
    controller.set_CurrentState(eCharacterState::Up);
    EXPECT_EQ(animator.currentClip(), "eee") << "a clip the character lacks is ignored";

    SpinAnimController& both = Skeletal();
    // The animator is shared and still shows "eee". In its first frame this controller takes Idle,
    // and the animator does have an "idle" clip, so passing the pose on to it would change the
    // clip and fail the last check.
    both.fbf_Anim = &animator;
    app().Step();
    both.set_CurrentState(eCharacterState::Down);
    EXPECT_EQ(Track().animationName, "ooo");
    EXPECT_EQ(animator.currentClip(), "eee");
}

// Builds on the singer's fixture, with a companion that reacts to posted hits instead of poses set
// by the test.
class DuetCatControllerTest : public SpinAnimControllerTest {
protected:
    void SetUp() override {
        // The extra animations must exist in the skeleton, because a pose with an unknown name is
        // ignored without an error.
        cat_ = &Skeletal<game::DuetCatController>({"cat idle", "cat hit"});
        // Set before the first frame, so Idle starts under the companion's own name at once. The
        // test itself never calls UpdateAnimationName for it.
        cat_->overrideAnimName = {{eCharacterState::Idle, "cat idle"}, {eCharacterState::Left, "cat hit"}};
        app().Step();
    }

    static void Hit() {
        // The tests check the pose right after the post with no frame between, so the companion
        // has to react within the call.
        game::EventDispatcher::Instance()->PostEvent(game::EventID::OnNoteHited, game::NoteHitParticleDatum{});
    }

    game::DuetCatController* cat_ = nullptr;
};

TEST_F(DuetCatControllerTest, StartsIdleUnderItsOwnNames) {
    EXPECT_EQ(cat_->CurrentState(), eCharacterState::Idle);
    EXPECT_EQ(Track().animationName, "cat idle");
    EXPECT_TRUE(Track().loop);
}

// Left set twice on an ordinary singer keeps running, but here each hit must restart the pose and
// the wait for Idle alike.
TEST_F(DuetCatControllerTest, EveryHitRestartsThePoseAndIdleReturnsHalfASecondAfterTheLast) {
    Hit();
    EXPECT_EQ(cat_->CurrentState(), eCharacterState::Left);
    EXPECT_EQ(Track().animationName, "cat hit");
    EXPECT_FALSE(Track().loop);
    app().Step(12);
    Hit();
    EXPECT_EQ(Track().trackTime, 0.0) << "each hit restarts the pose";
    // This is 41 frames after the first hit, 11 beyond its half second, but 29 after the second.
    // The pose still holds, so the second hit must have restarted the wait; frame 30 ends it.
    app().Step(29);
    EXPECT_EQ(cat_->CurrentState(), eCharacterState::Left);
    app().Step(1);
    EXPECT_EQ(cat_->CurrentState(), eCharacterState::Idle);
    EXPECT_EQ(Track().animationName, "cat idle");
    EXPECT_TRUE(Track().loop);

    game::EventDispatcher::Instance()->PostEvent(game::EventID::OnNoteHited);
    EXPECT_EQ(cat_->CurrentState(), eCharacterState::Idle) << "a post without a payload is no hit";
}

TEST_F(DuetCatControllerTest, ADisabledCompanionHearsNoHits) {
    cat_->SetEnabled(false);
    Hit();
    EXPECT_EQ(Track().animationName, "cat idle");
}

}  // namespace
