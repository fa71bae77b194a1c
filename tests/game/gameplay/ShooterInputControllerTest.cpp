// The shooter's aiming: where a drag or a lane key puts the aim, which lanes fire under it, the
// bottom character's facing, and the aim and gun on a hit.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/SkeletonAnimation.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventDispatcher.h"
#include "game/gameplay/GunAnimController.h"
#include "game/gameplay/ShooterIngameManager.h"
#include "game/gameplay/ShooterInputController.h"
#include "game/ui/UIToggle.h"

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;
using game::ShooterInputController;

// Lane buttons of the test scene stand at these x, at the strum line's height 4.45; their touch
// areas are one unit square, so the drags here stay below them (or far above).
constexpr float kLaneX[] = {0.5f, 1.6f, 2.7f, 3.8f};
constexpr float kLow = 2.0f;

// The test battle with the shooter switched on, its aim at the centre and a bottom character.
class ShooterTest : public ::testing::Test {
protected:
    explicit ShooterTest(const std::string& chart = ChartText({{true, {"[9000, 0, 0]"}}}))
        : scene_(SongFiles::Normal(chart)) {
        engine::GameObject& settings = engine::GameObject::Create("Shooter Mode");
        auto& toggle = settings.AddComponent<engine::Toggle>();
        toggle.SetIsOnWithoutNotify(true);
        game::DataManager::instance->shooterModeTonggle.Reset(&settings.AddComponent<game::UIToggle>());

        engine::GameObject& aim = engine::GameObject::Create("Aim");
        aim.transform().SetPosition({0.0f, 4.45f, 3.0f});
        engine::GameObject& character = engine::GameObject::Create("Bottom");
        bottom_ = &character.AddComponent<game::SpinAnimController>();
        bottom_->rightOffsetX = 1.0f;
        bottom_->leftOffsetX = -1.0f;

        engine::GameObject& object = engine::GameObject::Create("ShooterInput");
        object.SetActive(false);
        shooter_ = &object.AddComponent<ShooterInputController>();
        shooter_->ingameCamera.Reset(engine::Camera::main());
        for (int lane = 0; lane < 4; ++lane) shooter_->keysInputHandlers.emplace_back(&scene_.button(lane));
        shooter_->keySellectOffset = 0.5f;
        shooter_->aimingTF.Reset(&aim.transform());
        shooter_->bottomCharController.Reset(bottom_);
        object.SetActive(true);
        object.AddComponent<game::ShooterIngameManager>();
    }

    // Prepared, ready (which resets the aim) and playing from song clock 0.
    void Play() {
        scene_.Prepare();
        if (HasFatalFailure()) return;
        game::GameStateManager::Ready();
        scene_.Start();
    }

    void Pointer(float x, float y, bool down) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({x, y, 0.0f});
        scene_.input().InjectPointer({screen.x, screen.y}, down);
        scene_.Step();
    }

    // Moves the aim over x and lifts the finger.
    void AimAt(float x) {
        Pointer(x, kLow, true);
        Pointer(x, kLow, false);
    }

    float AimX() const { return shooter_->aimingTF->position().x; }
    float Facing() const { return bottom_->transform().localScale().x; }

    BattleTestScene scene_;
    ShooterInputController* shooter_ = nullptr;
    game::SpinAnimController* bottom_ = nullptr;
};

TEST_F(ShooterTest, ReadyResetsTheTouchReadsTheLanesAndFindsTheCharacter) {
    EXPECT_TRUE(game::DataManager::gameMode());
    shooter_->TouchPos = {3.0f, 1.0f, 0.0f};
    shooter_->bottomCharController.Reset();
    Play();
    EXPECT_EQ(shooter_->TouchPos, ShooterInputController::kRestTouch);
    EXPECT_THAT(shooter_->keysPosX, testing::Pointwise(testing::FloatEq(), kLaneX));
    ASSERT_NE(scene_.mainController(), nullptr);
    EXPECT_EQ(shooter_->bottomCharController.get(), scene_.mainController()) << "the player's character, made when prepared";
}

TEST_F(ShooterTest, ADragMovesTheAimAlongAtItsOwnHeight) {
    Play();
    Pointer(1.0f, kLow, true);
    EXPECT_TRUE(ShooterInputController::IsOnFingerDown());
    EXPECT_NEAR(AimX(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shooter_->aimingTF->position().y, 4.45f);
    EXPECT_FLOAT_EQ(shooter_->aimingTF->position().z, 0.0f);
    shooter_->scaleDragRatio = 2.0f;
    Pointer(2.0f, 8.5f, true);
    EXPECT_NEAR(AimX(), 3.0f, 1e-4f) << "the travel from where the drag began, doubled";
    Pointer(2.0f, 8.5f, false);
    EXPECT_FALSE(ShooterInputController::IsOnFingerDown());
    EXPECT_NEAR(AimX(), 3.0f, 1e-4f) << "the aim stays where the finger left it";
}

TEST_F(ShooterTest, ATouchAboveHeightNineMovesNothingAndStartsNoDrag) {
    Play();
    Pointer(3.0f, 9.5f, true);
    Pointer(1.0f, 9.5f, true);
    EXPECT_FALSE(ShooterInputController::IsOnFingerDown());
    EXPECT_FLOAT_EQ(AimX(), 0.0f);
    Pointer(1.0f, 9.5f, false);

    // A drag begun low that rises above 9 leaves the aim where it was.
    Pointer(2.0f, kLow, true);
    Pointer(3.5f, 9.5f, true);
    EXPECT_NEAR(AimX(), 2.0f, 1e-4f);
    EXPECT_TRUE(ShooterInputController::IsOnFingerDown());
}

TEST_F(ShooterTest, NothingAimsOutsidePlay) {
    scene_.Prepare();
    game::GameStateManager::Ready();
    Pointer(2.0f, kLow, true);
    scene_.input().InjectKey("Up", true);
    scene_.Step();
    EXPECT_FLOAT_EQ(AimX(), 0.0f);
    EXPECT_FALSE(ShooterInputController::IsOnFingerDown());
}

TEST_F(ShooterTest, ALaneKeyPutsTheAimOverItsLaneAndTurnsTheCharacter) {
    Play();
    scene_.input().InjectKey("Up", true);
    scene_.Step();
    EXPECT_FLOAT_EQ(AimX(), kLaneX[2]);
    EXPECT_FLOAT_EQ(Facing(), 1.0f);
    scene_.input().InjectKey("Up", false);
    scene_.input().InjectKey("A", true);
    scene_.Step();
    EXPECT_FLOAT_EQ(AimX(), kLaneX[0]);
    EXPECT_FLOAT_EQ(Facing(), -1.0f);
}

TEST_F(ShooterTest, TheCharacterTurnsOnlyOnMovesOfATenthOrMore) {
    Play();
    struct Move {
        float x;
        // The x scale after the move, and the stand it takes.
        float facing;
        float localX;
    };
    // Each move is measured from where the last turn happened (at first, 0).
    const std::vector<Move> moves{{0.05f, 1.0f, 0.0f}, {0.12f, 1.0f, 1.0f},  {0.2f, 1.0f, 1.0f},
                                  {0.0f, -1.0f, -1.0f}, {0.05f, -1.0f, -1.0f}, {0.16f, 1.0f, 1.0f}};
    bottom_->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Pointer(0.0f, kLow, true);
    for (const Move& move : moves) {
        SCOPED_TRACE("to " + std::to_string(move.x));
        Pointer(move.x, kLow, true);
        EXPECT_FLOAT_EQ(Facing(), move.facing);
        EXPECT_FLOAT_EQ(bottom_->transform().localPosition().x, move.localX);
    }
}

class ShooterFiringTest : public ShooterTest {
protected:
    // Down taps at 5000, 6000 and 7000, a Down hold from 8000 (pieces 8125 and 8250), a Left tap at
    // 5500 and an Up tap at 9000.
    ShooterFiringTest()
        : ShooterTest(ChartText({{true, {"[5000, 1, 0]", "[5500, 0, 0]", "[6000, 1, 0]", "[7000, 1, 0]", "[8000, 1, 300]"}},
                                 {true, {"[9000, 2, 0]"}}})) {}
};

TEST_F(ShooterFiringTest, TheAimLeftOverALaneHitsEachOfItsNotesWithNoFinger) {
    Play();
    AimAt(kLaneX[1]);
    ASSERT_FALSE(ShooterInputController::IsOnFingerDown());
    // Both pieces would still be in the lane, not yet past their miss limit, had nothing taken them.
    scene_.StepToSongClock(8300);
    EXPECT_EQ(scene_.LiveNotes(true, 1), 0) << "the hold's pieces are taken as first touches";
    scene_.StepToSongClock(9600);
    const game::PlayerStat& stats = scene_.song().playerOneStats;
    EXPECT_EQ(stats.hitNotes, 4) << "every Down tap, the hold's head included";
    EXPECT_EQ(stats.missedHits, 2) << "Left and Up were never under the aim";
}

// Two notes of neighbouring lanes at one time, the aim halfway between the lanes.
struct OffsetCase {
    float offset;
    int hitsInOneFrame;
};

class ShooterOffsetTest : public ShooterTest, public ::testing::WithParamInterface<OffsetCase> {
protected:
    ShooterOffsetTest() : ShooterTest(ChartText({{true, {"[5000, 1, 0]", "[5000, 2, 0]"}}})) {}
};

TEST_P(ShooterOffsetTest, FiresTheLanesWithinTheOffsetInOneFrame) {
    shooter_->keySellectOffset = GetParam().offset;
    Play();
    AimAt((kLaneX[1] + kLaneX[2]) / 2.0f);
    const game::PlayerStat& stats = scene_.song().playerOneStats;
    for (int frame = 0; frame < 600 && stats.hitNotes == 0; ++frame) scene_.Step();
    EXPECT_EQ(stats.hitNotes, GetParam().hitsInOneFrame) << "counted in the first frame with a hit";
}

INSTANTIATE_TEST_SUITE_P(HalfTheSpacingIsTheLimit, ShooterOffsetTest,
                         ::testing::Values(OffsetCase{0.5f, 0}, OffsetCase{0.6f, 2}));

TEST_F(ShooterTest, AHitPulsesTheAimAndShootsTheGun) {
    engine::GameObject& gun = engine::GameObject::Create("Gun");
    gun.SetActive(false);
    auto data = std::make_shared<engine::SkeletonData>();
    for (const char* name : {"idle", "action"}) {
        engine::SkeletonAnimationClip clip;
        clip.name = name;
        clip.poseDuration = 0.25f;
        data->AddAnimation(std::move(clip));
    }
    auto& controller = gun.AddComponent<game::GunAnimController>();
    auto& skeleton = gun.AddComponent<engine::SkeletonAnimation>(data);
    gun.SetActive(true);
    ASSERT_NE(skeleton.GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton.GetCurrent(0)->animationName, controller.gunIdleAnim);

    game::EventDispatcher::Instance()->PostEvent(game::EventID::OnNoteHited, std::any{});
    ASSERT_NE(skeleton.GetCurrent(1), nullptr);
    EXPECT_EQ(skeleton.GetCurrent(1)->animationName, "action");
    scene_.Step(3);
    EXPECT_GT(shooter_->aimingTF->localScale().x, 1.0f);
    scene_.Step(30);
    EXPECT_FLOAT_EQ(shooter_->aimingTF->localScale().x, 1.0f) << "back after 0.2 s";
    EXPECT_EQ(skeleton.GetCurrent(1), nullptr) << "the shot gives way to the idle once played";
    EXPECT_EQ(skeleton.GetCurrent(0)->animationName, "idle");

    controller.gunShootAnim = "no such shot";
    game::EventDispatcher::Instance()->PostEvent(game::EventID::OnNoteHited, std::any{});
    EXPECT_EQ(skeleton.GetCurrent(1), nullptr) << "a missing animation is ignored";
}

}  // namespace
