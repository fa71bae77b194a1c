// The song clock through pause and resume, and the beat timer that returns the singers to idle.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include "engine/core/Time.h"
#include "game/gameplay/IPausePanel.h"

#include <gtest/gtest.h>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;

// Counts how often the song opens the pause panel, so a repeated pause can be told from a single
// one.
class PausePanel : public game::IPausePanel {
public:
    void Show() override { ++shown; }
    int shown = 0;
};

TEST(SongClockTest, PauseStopsTheClockAndTheMusicAndResumeGoesOnFromThere) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    PausePanel panel;
    scene.song().uiPauseAnim = &panel;
    scene.PrepareAndStart();
    scene.StepToSongClock(3000);
    // The position in the audio is kept apart from the song clock, since both must stand still.
    const double music = scene.song().Instrumental()->time();
    scene.song().PauseSong();
    EXPECT_TRUE(scene.song()._isSongPause);
    // Pausing stops the engine's global time scale, not just this song.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(panel.shown, 1);
    EXPECT_FALSE(scene.song().IsInstrumentalPlaying());
    EXPECT_FALSE(scene.song().vocalSource->isPlaying());
    // 90 frames are 1.5 s of real stepping, none of which may reach the song clock.
    scene.Step(90);
    EXPECT_EQ(scene.song().SongClockMs(), 3000);
    // Silent music also marks a finished song, so the end check has to tell the two apart.
    EXPECT_TRUE(scene.song().songSetupDone) << "a paused song has not run out";
    EXPECT_NEAR(scene.song().Instrumental()->time(), music, 1e-3);

    scene.song().ContinueSong();
    EXPECT_FALSE(scene.song()._isSongPause);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(scene.song().IsInstrumentalPlaying());
    EXPECT_TRUE(scene.song().vocalSource->isPlaying());
    scene.Step(6);
    // Six frames of 1/60 s add 100 ms to the 3000 at which it stopped.
    EXPECT_EQ(scene.song().SongClockMs(), 3100);
}

TEST(SongClockTest, TheClockIsReadOncePerFrameAndAfreshWhenTheSongIsPreparedAgain) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(3000);
    // Time passing within a frame (a real clock always moves) leaves this frame's song time.
    scene.SetSongClock(3010);
    EXPECT_EQ(scene.song().SongClockMs(), 3000);
    scene.Step();
    // The next frame starts from the moved clock: 3010 + 16.67 ms, cut to whole milliseconds.
    EXPECT_EQ(scene.song().SongClockMs(), 3026);

    // A replay prepared in the frame the song ended starts from 0, not from that frame's time.
    scene.song().OnSongEndHandler();
    // No step lies between the end and this call, so the time already read for this frame has to
    // be dropped by InitPlay itself.
    scene.song().InitPlay();
    EXPECT_EQ(scene.song().SongClockMs(), 0);
}

TEST(SongClockTest, PauseAndResumeOnlyActOnAStartedSongInTheOtherState) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    PausePanel panel;
    scene.song().uiPauseAnim = &panel;
    scene.Prepare();
    // Prepared but not started: the request is ignored, not kept for later.
    scene.song().PauseSong();
    EXPECT_FALSE(scene.song()._isSongPause) << "the music has not started";
    scene.Start();
    // Resuming a running song must change nothing.
    scene.song().ContinueSong();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    scene.StepToSongClock(1000);
    scene.song().PauseSong();
    // The second pause is ignored, so the panel opens once.
    scene.song().PauseSong();
    EXPECT_EQ(panel.shown, 1);
    scene.song().ContinueSong();
    scene.song().ContinueSong();
    scene.Step(3);
    // Three frames add 50 ms; the doubled calls neither lost nor added time.
    EXPECT_EQ(scene.song().SongClockMs(), 1050);
}

TEST(SongClockTest, TheSystemsPauseAndResumeBothLeaveTheSongPaused) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(2000);
    // Pausing the application pauses the song along with it.
    scene.app().SetPaused(true);
    EXPECT_TRUE(scene.song()._isSongPause);
    scene.Step(30);
    // The system's resume does not restart the play; that takes ContinueSong, so the clock stays
    // at 2000.
    scene.app().SetPaused(false);
    EXPECT_TRUE(scene.song()._isSongPause);
    EXPECT_EQ(scene.song().SongClockMs(), 2000);
}

TEST(SongClockTest, EachSideFallsBackToIdleOnTheNextEvenBeatAfterItsRest) {
    // 150 bpm: a beat is 0.4 s, exactly 24 frames of 1/60 s.
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[20000, 0, 0]"}}}, 150)));
    // The only note lies at 20000, far beyond this test, so no hit or miss changes a pose.
    scene.PrepareAndStart();
    game::Song& song = scene.song();
    ASSERT_TRUE(scene.StepUntil([&song] { return song.currentBeat == 2; }, 100));
    // Two beats of 400 ms.
    EXPECT_EQ(scene.song().SongClockMs(), 800);
    song.MainPlayAnimation(game::eCharacterState::Left);
    song.EnemyPlayAnimation(game::eCharacterState::Down);
    ASSERT_TRUE(scene.StepUntil([&song] { return song.currentBeat == 3; }, 100));
    // The pose is 0.4 s old by now, longer than its rest, but only even beats send a singer back
    // to idle.
    EXPECT_EQ(scene.mainController()->CurrentState(), game::eCharacterState::Left) << "odd beat";
    ASSERT_TRUE(scene.StepUntil([&song] { return song.currentBeat == 4; }, 100));
    EXPECT_EQ(scene.mainController()->CurrentState(), game::eCharacterState::Idle);
    EXPECT_EQ(scene.enemyController()->CurrentState(), game::eCharacterState::Idle);

    // A pose struck just before an even beat keeps it: the rest time of 0.3 s is not used up.
    ASSERT_TRUE(scene.StepUntil([&song] { return song.currentBeat == 5; }, 100));
    // 20 of the beat's 24 frames, so the pose below is only 4 frames, about 0.07 s, old when beat
    // 6 comes.
    scene.Step(20);
    song.MainPlayAnimation(game::eCharacterState::Up);
    ASSERT_TRUE(scene.StepUntil([&song] { return song.currentBeat == 6; }, 100));
    EXPECT_EQ(scene.mainController()->CurrentState(), game::eCharacterState::Up);
    // Beat 7 is odd and is passed over, so the pose kept at 6 lasts until 8.
    ASSERT_TRUE(scene.StepUntil([&song] { return song.currentBeat == 8; }, 100));
    EXPECT_EQ(scene.mainController()->CurrentState(), game::eCharacterState::Idle);
}

}  // namespace
