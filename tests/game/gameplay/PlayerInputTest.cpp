// Which note a lane press, a held lane, the pointer and the keyboard take, and when nothing is judged.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;

void Tap(BattleTestScene& scene, int lane) {
    scene.button(lane).OnKeyInputPressed();
    scene.button(lane).OnKeyReleased();
}

TEST(PlayerInputTest, AFirstTouchTriesOnlyTheOldestTapNote) {
    // Hold head 5000 with pieces 5125..5500, then a tap note at 7000, all on Left.
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 500]", "[7000, 0, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(4990);
    Tap(scene, 0);
    ASSERT_EQ(scene.song().playerOneStats.hitNotes, 1);
    scene.StepToSongClock(5250);
    const int live = scene.LiveNotes(true, 0);
    game::Player::instance->OnInputNoteHoldHandler(0, true);
    EXPECT_EQ(scene.LiveNotes(true, 0), live) << "7000 is out of reach and pieces are not taken by a first touch";
    game::Player::instance->OnInputNoteHoldHandler(0, false);
    EXPECT_EQ(scene.LiveNotes(true, 0), live - 1) << "a held finger takes the piece within reach";
}

TEST(PlayerInputTest, APressHitsTheTapNoteAndItsHoldRoutineTakesAPieceInTheSameFrame) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[4800, 0, 200]", "[5000, 0, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(4790);
    Tap(scene, 0);
    scene.StepToSongClock(4950);
    scene.button(0).OnKeyInputPressed();
    const game::PlayerStat& stats = scene.song().playerOneStats;
    EXPECT_EQ(stats.hitNotes, 2);
    EXPECT_EQ(stats.totalSicks, 2);
    EXPECT_EQ(scene.LiveNotes(true, 0), 0) << "the piece at 4925 went with the press";
    EXPECT_EQ(stats.currentScore, 3 * 150);
}

TEST(PlayerInputTest, AHeldLaneCollectsOnePieceAFrameAndLettingGoLetsTheRestPass) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 1, 500]"}}, {true, {"[8000, 2, 1000]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(4990);
    scene.button(1).OnKeyInputPressed();
    EXPECT_EQ(scene.LiveNotes(true, 1), 4) << "the head only: 5125 is 135 ms away, beyond half a unit";
    scene.StepToSongClock(5600);
    EXPECT_EQ(scene.LiveNotes(true, 1), 0);
    EXPECT_EQ(scene.song().playerOneStats.currentScore, 5 * 150);
    scene.button(1).OnKeyReleased();

    scene.StepToSongClock(7990);
    scene.button(2).OnKeyInputPressed();
    scene.StepToSongClock(8260);
    scene.button(2).OnKeyReleased();
    const int left = scene.LiveNotes(true, 2);
    // A piece sits 0.397 units above a tap note of its time, so it comes within half a unit
    // 35.7 ms before its time: 8125 and 8250 are taken by 8260, 8375 is not.
    EXPECT_EQ(left, 8 - 2);
    const float health = scene.song().health;
    scene.StepToSongClock(9500);
    EXPECT_EQ(scene.LiveNotes(true, 2), 0);
    const game::PlayerStat& stats = scene.song().playerOneStats;
    EXPECT_EQ(stats.missedHits, 0) << "passing pieces cost nothing";
    EXPECT_EQ(stats.totalNoteHits, 2);
    EXPECT_EQ(scene.song().health, health);
    EXPECT_EQ(scene.holdPool().CountTaken(), 0);
}

TEST(PlayerInputTest, TheReachGrowsWithTheChartSpeed) {
    struct Case {
        int speed;
        float tapReach;
    };
    for (const Case c : {Case{1, 1.3f}, Case{2, 1.6f}, Case{3, 1.9f}}) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}}, 120, c.speed)));
        scene.Prepare();
        engine::GameObject& object = engine::GameObject::Create("Probe");
        auto& probe = object.AddComponent<game::NoteObject>();
        const float y0 = scene.song().player1Notes->transform().position().y;
        const auto reaches = [&](float offset, bool hold) {
            probe.susNote = hold;
            object.transform().SetPosition({0.0f, y0 + offset, 0.0f});
            return game::Player::instance->CanHitNote(&probe);
        };
        for (const float sign : {1.0f, -1.0f}) {
            EXPECT_TRUE(reaches(sign * (c.tapReach - 1e-4f), false));
            EXPECT_FALSE(reaches(sign * (c.tapReach + 1e-3f), false));
            EXPECT_TRUE(reaches(sign * 0.4999f, true));
            EXPECT_FALSE(reaches(sign * 0.501f, true));
        }
        EXPECT_FALSE(game::Player::instance->CanHitNote(nullptr));
    }
}

TEST(PlayerInputTest, NothingIsJudgedOutsideThePlayedSongOrOutsideTheLanes) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[3100, 0, 0]", "[6000, 0, 0]"}}})));
    scene.Prepare();
    scene.Step(3);
    game::Player::instance->OnInputNoteHoldHandler(0, true);
    scene.Start();
    scene.StepToSongClock(3090);
    for (const int index : {-1, 4, 7}) game::Player::instance->OnInputNoteHoldHandler(index, true);
    scene.button(0).index = -1;
    Tap(scene, 0);
    EXPECT_EQ(scene.song().playerOneStats.totalNoteHits, 0);
    scene.button(0).index = 0;
    Tap(scene, 0);
    EXPECT_EQ(scene.song().playerOneStats.hitNotes, 1);

    scene.StepToSongClock(5990);
    scene.song().OnSongEndHandler();
    Tap(scene, 0);
    EXPECT_EQ(scene.song().playerOneStats.hitNotes, 1) << "the song has ended";
}

TEST(PlayerInputTest, APausedSongStillJudgesTheNotesWithinReach) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 3, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(4950);
    scene.song().PauseSong();
    scene.Step(30);
    Tap(scene, 3);
    EXPECT_EQ(scene.song().playerOneStats.totalSicks, 1) << "the clock stood at 4950";
}

TEST(PlayerInputTest, LaneKeysPressAndReleaseTheirLane) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]", "[6000, 0, 0]", "[7000, 3, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(4985);
    scene.input().InjectKey("Left", true);
    scene.Step();
    EXPECT_TRUE(scene.button(0).onPressed);
    EXPECT_EQ(scene.song().playerOneStats.totalSicks, 1);
    scene.input().InjectKey("A", true);
    scene.input().InjectKey("Left", false);
    scene.Step();
    EXPECT_TRUE(scene.button(0).onPressed) << "A still holds Left";
    scene.input().InjectKey("A", false);
    scene.Step();
    EXPECT_FALSE(scene.button(0).onPressed);

    scene.StepToSongClock(5985);
    scene.input().InjectKey("a", true);
    scene.Step();
    scene.input().InjectKey("a", false);
    scene.StepToSongClock(6985);
    scene.input().InjectKey("D", true);
    scene.Step();
    scene.input().InjectKey("D", false);
    scene.Step();
    EXPECT_EQ(scene.song().playerOneStats.hitNotes, 3);
    EXPECT_FALSE(scene.button(3).onPressed);
}

TEST(PlayerInputTest, APointerHeldOnALaneHitsEachNoteAsItComesWithinReach) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 2, 0]", "[6000, 2, 0]"}}})));
    scene.PrepareAndStart();
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(scene.button(2).transform().position());
    scene.StepToSongClock(4000);
    scene.input().InjectPointer({screen.x, screen.y}, true);
    scene.StepToSongClock(6500);
    const game::PlayerStat& stats = scene.song().playerOneStats;
    EXPECT_EQ(stats.hitNotes, 2);
    EXPECT_EQ(stats.totalBads, 2) << "taken at the edge of reach, 450 ms early";
    EXPECT_TRUE(scene.button(2).onPressed);
    scene.input().InjectPointer({screen.x, screen.y}, false);
    scene.Step();
    EXPECT_FALSE(scene.button(2).onPressed);
}

}  // namespace
