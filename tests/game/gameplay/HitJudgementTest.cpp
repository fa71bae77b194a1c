// Ratings by timing and the miss limit, driven by pressing a lane at a chosen song clock.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;
using Rating = game::Song::Rating;

struct Case {
    // Positive: the press comes before the note's time.
    int early;
    Rating rating;
};

Rating Counted(const game::PlayerStat& before, const game::PlayerStat& after) {
    if (after.totalSicks > before.totalSicks) return Rating::Sick;
    if (after.totalGoods > before.totalGoods) return Rating::Good;
    if (after.totalBads > before.totalBads) return Rating::Bad;
    return Rating::Shit;
}

TEST(HitJudgementTest, RatingBoundariesOnBothSidesOfTheNote) {
    const std::vector<Case> cases = {
        {0, Rating::Sick},    {90, Rating::Sick},  {-90, Rating::Sick}, {91, Rating::Good},  {-91, Rating::Good},
        {210, Rating::Good},  {-210, Rating::Good}, {211, Rating::Bad}, {-211, Rating::Bad}, {-299, Rating::Bad},
    };
    // One note a second on the Left lane, each pressed at its own offset.
    std::vector<std::string> notes;
    std::vector<int> presses;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int press = 5000 + static_cast<int>(i) * 1000;
        presses.push_back(press);
        notes.push_back("[" + std::to_string(press + cases[i].early) + ", 0, 0]");
    }
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, notes}})));
    scene.PrepareAndStart();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        scene.StepToSongClock(presses[i] - 20);
        scene.SetSongClock(presses[i]);
        const game::PlayerStat before = scene.song().playerOneStats;
        scene.button(0).OnKeyInputPressed();
        scene.button(0).OnKeyReleased();
        EXPECT_EQ(Counted(before, scene.song().playerOneStats), cases[i].rating)
            << "pressed " << cases[i].early << " ms before the note";
    }
    EXPECT_EQ(scene.song().playerOneStats.missedHits, 0);
}

TEST(HitJudgementTest, AnUnplayedNoteIsMissedInTheFirstFrameThreeHundredMillisecondsLate) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 1, 0]", "[6000, 1, 0]"}}})));
    scene.PrepareAndStart();

    scene.StepToSongClock(5299);
    EXPECT_EQ(scene.LiveNotes(true, 1), 2);
    scene.StepToSongClock(6300 - 1000.0 / 60.0);
    EXPECT_EQ(scene.song().playerOneStats.missedHits, 1) << "5000 is long gone";
    EXPECT_EQ(scene.LiveNotes(true, 1), 1) << "6000 is 283 ms late and still live";
    scene.Step();
    EXPECT_EQ(scene.song().SongClockMs(), 6300);
    EXPECT_EQ(scene.LiveNotes(true, 1), 0);
    const game::PlayerStat& stats = scene.song().playerOneStats;
    EXPECT_EQ(stats.missedHits, 2);
    EXPECT_EQ(stats.totalNoteHits, 2);
    EXPECT_EQ(stats.hitNotes, 0);
    EXPECT_EQ(scene.tapPool(1).CountTaken(), 0) << "missed notes go back to their pool";
}

TEST(HitJudgementTest, InputOffsetShiftsTheTimingDifference) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    scene.PrepareAndStart();
    game::Player::inputOffset = 100.0f;
    scene.StepToSongClock(4980);
    scene.SetSongClock(5000);
    scene.button(0).OnKeyInputPressed();
    EXPECT_EQ(scene.song().playerOneStats.totalGoods, 1) << "|5000 - 5000 + 100| = 100 ms";
}

}  // namespace
