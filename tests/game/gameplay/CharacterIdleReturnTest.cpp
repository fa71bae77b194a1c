// Singers fall back to idle on every second beat once their 0.3 s of rest after a pose are used up.
#include "game/gameplay/SpinAnimController.h"

#include <gtest/gtest.h>

#include "game/gameplay/Song.h"
#include "tests/game/gameplay/support/BattleTestScene.h"

using game::eCharacterState;
using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;

namespace {

class CharacterIdleReturnTest : public testing::Test {
protected:
    // 100 bpm: 0.6 s beats. The only note is far away, so nothing but the test sets poses.
    BattleTestScene scene_{SongFiles::Normal(ChartText({{true, {"[50000, 0, 0]"}}}, 100))};

    // Steps until the beat count changes; the number of frames it took.
    int StepToNextBeat() {
        const int beat = scene_.song().currentBeat;
        int frames = 0;
        while (scene_.song().currentBeat == beat && frames < 200) {
            scene_.Step();
            ++frames;
        }
        return frames;
    }

    void StepToEvenBeat() {
        do StepToNextBeat();
        while (scene_.song().currentBeat % 2 != 0);
    }
};

TEST_F(CharacterIdleReturnTest, APoseSetJustAfterAnEvenBeatReturnsToIdleAtTheNextEvenBeat) {
    scene_.PrepareAndStart();
    ASSERT_FALSE(HasFatalFailure());
    game::Song& song = scene_.song();
    StepToEvenBeat();
    song.MainPlayAnimation(eCharacterState::Left);
    song.EnemyPlayAnimation(eCharacterState::Up);

    const int odd = StepToNextBeat();
    EXPECT_EQ(song.currentBeat % 2, 1);
    EXPECT_EQ(scene_.mainController()->CurrentState(), eCharacterState::Left) << "0.3 s passed, but the beat is odd";
    EXPECT_EQ(scene_.enemyController()->CurrentState(), eCharacterState::Up);
    const int even = StepToNextBeat();
    EXPECT_EQ(scene_.mainController()->CurrentState(), eCharacterState::Idle);
    EXPECT_EQ(scene_.enemyController()->CurrentState(), eCharacterState::Idle);
    EXPECT_NEAR((odd + even) / 60.0, 1.2, 2.5 / 60) << "two beats of 0.6 s";
}

TEST_F(CharacterIdleReturnTest, APoseStillInItsRestTimeOutlastsAnEvenBeat) {
    scene_.PrepareAndStart();
    ASSERT_FALSE(HasFatalFailure());
    game::Song& song = scene_.song();
    StepToEvenBeat();
    StepToNextBeat();
    // 0.6 s to the next (even) beat: set the pose 0.2 s before it.
    scene_.Step(24);
    song.MainPlayAnimation(eCharacterState::SadDown);
    StepToNextBeat();
    ASSERT_EQ(song.currentBeat % 2, 0);
    EXPECT_EQ(scene_.mainController()->CurrentState(), eCharacterState::SadDown);
    StepToEvenBeat();
    EXPECT_EQ(scene_.mainController()->CurrentState(), eCharacterState::Idle);
}

TEST_F(CharacterIdleReturnTest, ASideHittingFasterThanItsRestTimeKeepsItsPoses) {
    scene_.PrepareAndStart();
    ASSERT_FALSE(HasFatalFailure());
    game::Song& song = scene_.song();
    const eCharacterState poses[] = {eCharacterState::Left, eCharacterState::Down, eCharacterState::Up,
                                     eCharacterState::Right};
    for (int i = 0; i < 40; ++i) {
        song.MainPlayAnimation(poses[i % 4]);
        scene_.Step(12);
        EXPECT_NE(scene_.mainController()->CurrentState(), eCharacterState::Idle) << "after " << i << " poses";
    }
    EXPECT_GE(song.currentBeat, 12);
}

}  // namespace
