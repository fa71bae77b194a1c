// Reach, rating and the miss limit at every chart speed, all on the one song clock of the frame.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;
using Rating = game::Song::Rating;

constexpr std::optional<Rating> kNoHit = std::nullopt;

std::optional<Rating> Counted(const game::PlayerStat& before, const game::PlayerStat& after) {
    if (after.totalSicks > before.totalSicks) return Rating::Sick;
    if (after.totalGoods > before.totalGoods) return Rating::Good;
    if (after.totalBads > before.totalBads) return Rating::Bad;
    return kNoHit;
}

// Holds Left down through the lane keys in the frame that runs with the song clock at `ms`.
// The keys act in the input driver's update, before the notes' own updates of that frame (the
// pools make their notes later), so nothing the notes last computed may enter the judgement.
void PressLeftInFrameAt(BattleTestScene& scene, double ms) {
    scene.StepToSongClock(ms - 20.0);
    scene.input().InjectKey("Left", true);
    scene.SetSongClock(ms - 1000.0 / 60.0);
    scene.Step();
    scene.input().InjectKey("Left", false);
}

TEST(HitJudgementTest, ReachRatingAndMissLimitAtSpeedsOneTwoAndThree) {
    struct Case {
        int speed;
        // Press time minus note time: negative is early.
        int offset;
        std::optional<Rating> rating;
    };
    // A tap note is within reach (1 + 0.3 s) × 400 / (1.155 × s) ms either side of its time:
    // 450.2 ms at speed 1, 277.1 at 2, 219.3 at 3; late it is missed from 300 ms on.
    const std::vector<Case> cases = {
        {1, -451, kNoHit},       {1, -450, Rating::Bad},  {1, -211, Rating::Bad},  {1, -210, Rating::Good},
        {1, -91, Rating::Good},  {1, -90, Rating::Sick},  {1, 0, Rating::Sick},    {1, 90, Rating::Sick},
        {1, 91, Rating::Good},   {1, 210, Rating::Good},  {1, 211, Rating::Bad},   {1, 299, Rating::Bad},
        {1, 300, kNoHit},
        {2, -278, kNoHit},       {2, -277, Rating::Bad},  {2, -211, Rating::Bad},  {2, -210, Rating::Good},
        {2, -91, Rating::Good},  {2, -90, Rating::Sick},  {2, 0, Rating::Sick},    {2, 90, Rating::Sick},
        {2, 91, Rating::Good},   {2, 210, Rating::Good},  {2, 211, Rating::Bad},   {2, 277, Rating::Bad},
        {2, 278, kNoHit},
        {3, -220, kNoHit},       {3, -219, Rating::Bad},  {3, -211, Rating::Bad},  {3, -210, Rating::Good},
        {3, -91, Rating::Good},  {3, -90, Rating::Sick},  {3, 0, Rating::Sick},    {3, 90, Rating::Sick},
        {3, 91, Rating::Good},   {3, 210, Rating::Good},  {3, 211, Rating::Bad},   {3, 219, Rating::Bad},
        {3, 220, kNoHit},
    };
    // One Left note a second per case, each pressed at its own offset, one song per speed.
    std::map<int, std::vector<const Case*>> bySpeed;
    for (const Case& c : cases) bySpeed[c.speed].push_back(&c);
    for (const auto& [speed, rows] : bySpeed) {
        std::vector<std::string> notes;
        for (std::size_t i = 0; i < rows.size(); ++i) notes.push_back("[" + std::to_string(5000 + 1000 * i) + ", 0, 0]");
        BattleTestScene scene(SongFiles::Normal(ChartText({{true, notes}}, 120, speed)));
        scene.PrepareAndStart();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const game::PlayerStat before = scene.song().playerOneStats;
            PressLeftInFrameAt(scene, 5000.0 + 1000.0 * static_cast<double>(i) + rows[i]->offset);
            EXPECT_EQ(Counted(before, scene.song().playerOneStats), rows[i]->rating)
                << "speed " << speed << ", pressed " << rows[i]->offset << " ms after the note";
        }
    }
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

TEST(HitJudgementTest, ANoteSpawnedInAPausedFrameKeepsTheWholeMissLimit) {
    // The Left note at 5000 is spawned in the frame with the song clock at 2000.
    struct Case {
        const char* when;
        bool pauseBeforeSpawn;
    };
    for (const Case c : {Case{"paused after the spawn", false}, Case{"paused before the spawn", true}}) {
        SCOPED_TRACE(c.when);
        BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
        scene.PrepareAndStart();
        if (c.pauseBeforeSpawn) {
            scene.StepToSongClock(1990);
            scene.SetSongClock(2000);
            scene.song().PauseSong();
            scene.Step();
        } else {
            scene.StepToSongClock(2000);
            scene.song().PauseSong();
        }
        ASSERT_EQ(scene.LiveNotes(true, 0), 1);
        scene.Step(3);
        scene.song().ContinueSong();
        ASSERT_EQ(engine::Time::timeScale(), 1.0f);

        scene.StepToSongClock(5200);
        ASSERT_EQ(scene.LiveNotes(true, 0), 1) << "not missed before 300 ms late";
        const game::PlayerStat before = scene.song().playerOneStats;
        PressLeftInFrameAt(scene, 5295);
        EXPECT_EQ(Counted(before, scene.song().playerOneStats), Rating::Bad);
        EXPECT_EQ(scene.song().playerOneStats.missedHits, 0);
    }
}

TEST(HitJudgementTest, TheEmptyBarEndsTheSongInTheFrameOfTheMissAndALaterHitDoesNotUndoIt) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]", "[5400, 1, 0]"}}})));
    scene.PrepareAndStart();
    scene.song().health = 4.0f;
    scene.StepToSongClock(5300);
    EXPECT_TRUE(scene.song().isDead);
    EXPECT_FALSE(scene.song().songSetupDone);
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::WaitGameOver);

    // Before the next frame's updates: 5400 would be within reach of this touch.
    scene.button(1).OnKeyInputPressed();
    scene.Step();
    EXPECT_EQ(scene.song().playerOneStats.hitNotes, 0);
    EXPECT_EQ(scene.song().health, 0.0f);
    EXPECT_TRUE(scene.song().isDead);
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::WaitGameOver);
}

TEST(HitJudgementTest, InputOffsetShiftsTheTimingDifference) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    scene.PrepareAndStart();
    game::Player::inputOffset = 100.0f;
    scene.StepToSongClock(5000);
    scene.button(0).OnKeyInputPressed();
    EXPECT_EQ(scene.song().playerOneStats.totalGoods, 1) << "|5000 - 5000 + 100| = 100 ms";
}

}  // namespace
