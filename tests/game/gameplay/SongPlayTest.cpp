// Whole charts played headless to the end of the music: autoplay wins, an idle player loses.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include "game/data/GameStatisticsManager.h"
#include "game/gameplay/GameCompleteResultDatum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;

// Both sides, every lane, holds, lane codes of the other side: 40 player taps, 8 of them holds.
std::string BusyChart() {
    // Notes are 250 ms apart from 4000 ms. Player lanes cycle 0 to 3, and each fifth note (i = 0,
    // 5, ... 35) is a 300 ms hold. The opponent answers 125 ms later with lane codes 4 to 7.
    std::vector<std::string> player;
    std::vector<std::string> opponent;
    for (int i = 0; i < 40; ++i) {
        const int time = 4000 + 250 * i;
        player.push_back("[" + std::to_string(time) + ", " + std::to_string(i % 4) + ", " + (i % 5 == 0 ? "300" : "0") + "]");
        opponent.push_back("[" + std::to_string(time + 125) + ", " + std::to_string(4 + (i + 1) % 4) + ", 0]");
    }
    return ChartText({{true, player}, {true, opponent}}, 120, 2);
}

TEST(SongPlayTest, AutoplayHitsEveryNoteSickAndWins) {
    BattleTestScene scene(SongFiles::Normal(BusyChart()));
    game::DataManager::isAutoPlay = true;
    scene.PrepareAndStart();
    // The last opponent note is at 4000 + 250 * 39 + 125 = 13875 ms, so both sides are finished by
    // 15000.
    scene.StepToSongClock(15000);
    const game::PlayerStat& player = scene.song().playerOneStats;
    EXPECT_EQ(player.hitNotes, 40);
    EXPECT_EQ(player.totalSicks, 40);
    EXPECT_EQ(player.missedHits, 0);
    EXPECT_EQ(player.highestCombo, 40);
    // At 120 bpm a step is 125 ms, so a 300 ms hold yields two whole pieces. That gives 40 + 16 =
    // 56 hits of 150, or 8400 points.
    EXPECT_EQ(player.currentScore, (40 + 8 * 2) * 150) << "eight holds of two pieces each";
    EXPECT_EQ(scene.song().playerTwoStats.hitNotes, 40);
    EXPECT_EQ(scene.song().health, 200.0f);

    scene.SkipMusicToEnd();
    ASSERT_TRUE(scene.StepUntil([&scene] { return !scene.song().songSetupDone; }, 30));
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::WaitComplete);
    // The cast throws if the state change carried another type, so a wrong payload fails the test
    // here.
    const auto result = std::any_cast<game::GameCompleteResultDatum>(game::GameStateManager::stateChangedData);
    EXPECT_EQ(result.score, player.currentScore);
    EXPECT_EQ(result.correctRatio, 1.0f);
    EXPECT_EQ(result.starRating, 3);
    EXPECT_EQ(game::GameStatisticsManager::cashEarn, 40 * 15);
}

TEST(SongPlayTest, APlayerWhoNeverTouchesLosesTheSongWhenTheBarEmpties) {
    BattleTestScene scene(SongFiles::Normal(BusyChart()));
    scene.PrepareAndStart();
    // The limit is 900 frames, or 15 s at 60 frames a second. The 25th note is at 4000 + 250 * 24
    // = 10000 ms, which leaves ample room for its miss to be counted.
    ASSERT_TRUE(scene.StepUntil([&scene] { return !scene.song().songSetupDone; }, 60 * 15));
    const game::PlayerStat& player = scene.song().playerOneStats;
    EXPECT_EQ(player.missedHits, 25) << "4 health each from 100";
    EXPECT_EQ(player.totalNoteHits, 25);
    EXPECT_EQ(player.currentScore, 0);
    EXPECT_EQ(scene.song().health, 0.0f);
    EXPECT_TRUE(scene.song().isDead);
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::WaitGameOver);
    // The bound is 10567 ms: one note spacing past the 25th note, plus 300 ms for the miss to be
    // noticed and one frame of 17 ms.
    EXPECT_LT(scene.song().SongClockMs(), 4000 + 250 * 25 + 300 + 17) << "ended at the 25th miss";
}

}  // namespace
