// Which note a lane press, a held lane, the pointer and the keyboard take, and when nothing is judged.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;

// Presses and releases with no frame in between, so the lane is not held when the next frame runs.
// The press alone can still take a hold piece that is within reach.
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
    // The head must be gone before the next part. Otherwise it, and not the note at 7000, would be
    // the oldest tap note that the first touch tries.
    ASSERT_EQ(scene.song().playerOneStats.hitNotes, 1);
    scene.StepToSongClock(5250);
    const int live = scene.LiveNotes(true, 0);
    game::Player::instance->OnInputNoteHoldHandler(0, true);
    EXPECT_EQ(scene.LiveNotes(true, 0), live) << "7000 is out of reach and pieces are not taken by a first touch";
    // Same lane and same clock as the call above, with only the last argument changed, so the
    // piece that disappears is due to the touch being a held one.
    game::Player::instance->OnInputNoteHoldHandler(0, false);
    EXPECT_EQ(scene.LiveNotes(true, 0), live - 1) << "a held finger takes the piece within reach";
}

TEST(PlayerInputTest, APressHitsTheTapNoteAndItsHoldRoutineTakesAPieceInTheSameFrame) {
    // The hold of 200 ms has one whole step, so it gets a single piece, at 4925.
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[4800, 0, 200]", "[5000, 0, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(4790);
    // Hits the head 10 ms early. The piece is still 135 ms away, out of reach, and so is left for
    // the second press.
    Tap(scene, 0);
    scene.StepToSongClock(4950);
    // The note at 5000 is 50 ms ahead and the piece 25 ms behind. No frame is stepped before the
    // checks, so both must be taken inside this call.
    scene.button(0).OnKeyInputPressed();
    const game::PlayerStat& stats = scene.song().playerOneStats;
    EXPECT_EQ(stats.hitNotes, 2);
    EXPECT_EQ(stats.totalSicks, 2);
    EXPECT_EQ(scene.LiveNotes(true, 0), 0) << "the piece at 4925 went with the press";
    // Two Sick taps and one piece at 150 points each. The piece scores but is not counted in
    // hitNotes, which stays at 2.
    EXPECT_EQ(stats.currentScore, 3 * 150);
}

TEST(PlayerInputTest, AHeldLaneCollectsOnePieceAFrameAndLettingGoLetsTheRestPass) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 1, 500]"}}, {true, {"[8000, 2, 1000]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(4990);
    scene.button(1).OnKeyInputPressed();
    EXPECT_EQ(scene.LiveNotes(true, 1), 4) << "the head only: 5125 is 135 ms away, beyond half a unit";
    // The last piece is due at 5500, so by 5600 the held lane has had frames enough to take all
    // four, one at a time.
    scene.StepToSongClock(5600);
    EXPECT_EQ(scene.LiveNotes(true, 1), 0);
    // The head and 500 / 125 = 4 pieces, 150 points each.
    EXPECT_EQ(scene.song().playerOneStats.currentScore, 5 * 150);
    scene.button(1).OnKeyReleased();

    scene.StepToSongClock(7990);
    // Takes the head at 8000 only. The first of its 1000 / 125 = 8 pieces, at 8125, is still 135
    // ms away.
    scene.button(2).OnKeyInputPressed();
    scene.StepToSongClock(8260);
    scene.button(2).OnKeyReleased();
    const int left = scene.LiveNotes(true, 2);
    // A piece sits 0.397 units above a tap note of its time, so it comes within half a unit
    // 35.7 ms before its time: 8125 and 8250 are taken by 8260, 8375 is not.
    EXPECT_EQ(left, 8 - 2);
    // Taken after the release, so the exact comparison below covers just the stretch in which the
    // six remaining pieces go by.
    const float health = scene.song().health;
    scene.StepToSongClock(9500);
    EXPECT_EQ(scene.LiveNotes(true, 2), 0);
    const game::PlayerStat& stats = scene.song().playerOneStats;
    EXPECT_EQ(stats.missedHits, 0) << "passing pieces cost nothing";
    // Only the two heads count as note hits, neither the pieces taken nor those let go.
    EXPECT_EQ(stats.totalNoteHits, 2);
    EXPECT_EQ(scene.song().health, health);
    // Pieces go back to the pool whether they were taken or passed by.
    EXPECT_EQ(scene.holdPool().CountTaken(), 0);
}

TEST(PlayerInputTest, TheReachGrowsWithTheChartSpeed) {
    struct Case {
        int speed;
        // Farthest distance from the strum line, in units, at which a tap note can be hit. The
        // table follows 1 + 0.3 * speed, while the reach of a hold piece stays at half a unit for
        // every speed.
        float tapReach;
    };
    for (const Case c : {Case{1, 1.3f}, Case{2, 1.6f}, Case{3, 1.9f}}) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}}, 120, c.speed)));
        scene.Prepare();
        const game::Song& song = scene.song();
        engine::GameObject& object = engine::GameObject::Create("Probe");
        // The probe is built by hand and belongs to no lane, so CanHitNote is tested on its own,
        // without the choice of the oldest note.
        auto& probe = object.AddComponent<game::NoteObject>();
        probe.mustHit = true;
        probe.set_ScrollSpeed(-static_cast<float>(c.speed));
        const float y0 = song.player1Notes->transform().position().y;
        // The judgement places the note from its time, so the probe is put `offset` units
        // above the strum line through its time: height is linear in it.
        const auto reaches = [&](float offset, bool hold) {
            // Must be set before the height is measured, because a hold piece sits higher than a
            // tap note of the same time.
            probe.susNote = hold;
            probe.strumTime = song.SongClock();
            // Height above the line when the note is due right now. It is the starting point from
            // which the time shift below makes up the rest of the offset.
            const float atTime = *probe.HeightAt(song, song.SongClock()) - y0;
            const float unitsPerMs = song.noteHeightNormal * static_cast<float>(c.speed) * song.speedOffset / song.notesOffset;
            // A later time puts the note higher, so the missing distance divided by the units
            // travelled in a millisecond gives the milliseconds to add. A negative offset moves
            // the note into the past, below the line.
            probe.strumTime += (offset - atTime) / unitsPerMs;
            return game::Player::instance->CanHitNote(&probe);
        };
        // The reach is the same above and below the line, so early and late presses have equal
        // room. The pairs of offsets pin each limit to within about a thousandth of a unit and
        // leave some room for float rounding.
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
    // The song is prepared but not started, so this touch must leave no trace. The zero checked
    // further down covers it together with the wrong lane numbers.
    game::Player::instance->OnInputNoteHoldHandler(0, true);
    scene.Start();
    scene.StepToSongClock(3090);
    // Numbers outside 0 to 3 must be ignored, not wrapped: 4 must not act as lane 0, whose note at
    // 3100 is only 10 ms away.
    for (const int index : {-1, 4, 7}) game::Player::instance->OnInputNoteHoldHandler(index, true);
    scene.button(0).index = -1;
    Tap(scene, 0);
    EXPECT_EQ(scene.song().playerOneStats.totalNoteHits, 0);
    scene.button(0).index = 0;
    // The same tap at the same clock now scores, which shows that the zero above was owed to the
    // index and not to the timing.
    Tap(scene, 0);
    EXPECT_EQ(scene.song().playerOneStats.hitNotes, 1);

    scene.StepToSongClock(5990);
    // The note at 6000 is only 10 ms away, so nothing but the end of the song can keep the tap
    // from hitting it.
    scene.song().OnSongEndHandler();
    Tap(scene, 0);
    EXPECT_EQ(scene.song().playerOneStats.hitNotes, 1) << "the song has ended";
}

TEST(PlayerInputTest, APausedSongStillJudgesTheNotesWithinReach) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 3, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(4950);
    scene.song().PauseSong();
    // Thirty frames are half a second. Had the clock run on to 5450, the note would be 450 ms late
    // and no Sick.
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
    // Both changes are injected before one step, so the lane passes from one key to the other
    // within a frame. It may be released only when the last key holding it goes up.
    scene.input().InjectKey("A", true);
    scene.input().InjectKey("Left", false);
    scene.Step();
    EXPECT_TRUE(scene.button(0).onPressed) << "A still holds Left";
    scene.input().InjectKey("A", false);
    scene.Step();
    EXPECT_FALSE(scene.button(0).onPressed);

    scene.StepToSongClock(5985);
    // A lower-case key name must work like the upper-case one.
    scene.input().InjectKey("a", true);
    scene.Step();
    scene.input().InjectKey("a", false);
    scene.StepToSongClock(6985);
    scene.input().InjectKey("D", true);
    scene.Step();
    scene.input().InjectKey("D", false);
    scene.Step();
    // One hit for each press that found a note: Left at 5000, a at 6000 and D at 7000. A going
    // down while Left was held found nothing in reach.
    EXPECT_EQ(scene.song().playerOneStats.hitNotes, 3);
    EXPECT_FALSE(scene.button(3).onPressed);
}

TEST(PlayerInputTest, APointerHeldOnALaneHitsEachNoteAsItComesWithinReach) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 2, 0]", "[6000, 2, 0]"}}})));
    scene.PrepareAndStart();
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(scene.button(2).transform().position());
    scene.StepToSongClock(4000);
    // The first note is still 1000 ms away, more than twice the reach, so the press itself takes
    // nothing. Both hits come from the pointer staying down.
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

TEST(PlayerInputTest, APointerPressesOnlyTheLanesItIsOnAndReleasesWhatItLeaves) {
    // MouseDown and MouseMove inject the same thing, a pointer that is down at a place. Which of
    // the two it amounts to depends on the state left by the step before.
    enum class Act { MouseDown, MouseMove, MouseUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp };
    struct Step {
        Act act;
        // The lane under the pointer, -1 off every lane; for keys, the lane of the key.
        int lane;
        // Lanes pressed after the step, as L D U R.
        std::string pressed;
        // Tells simultaneous touches apart. Mouse and key steps do not use it.
        int finger = 0;
    };
    struct Path {
        std::string name;
        std::vector<Step> steps;
    };
    // A lane stays pressed while anything still holds it. In the lane key path the mouse moves
    // from Left to Down and gives LD, since the key keeps Left, and the key going up then leaves
    // D.
    const std::vector<Path> paths = {
        {"press on Left, drag to Right, release",
         {{Act::MouseDown, 0, "L"}, {Act::MouseMove, 3, "R"}, {Act::MouseUp, 3, ""}}},
        {"drag out of every lane and back",
         {{Act::MouseDown, 1, "D"}, {Act::MouseMove, -1, ""}, {Act::MouseMove, 2, "U"}, {Act::MouseUp, 2, ""}}},
        {"release off the lanes", {{Act::MouseDown, 1, "D"}, {Act::MouseMove, 2, "U"}, {Act::MouseUp, -1, ""}}},
        {"two fingers",
         {{Act::TouchDown, 0, "L", 0},
          {Act::TouchDown, 3, "LR", 1},
          {Act::TouchUp, 0, "R", 0},
          {Act::TouchMove, 2, "U", 1},
          {Act::TouchUp, 2, "", 1}}},
        {"two fingers on one lane",
         {{Act::TouchDown, 1, "D", 0}, {Act::TouchDown, 1, "D", 1}, {Act::TouchUp, 1, "D", 0}, {Act::TouchUp, 1, "", 1}}},
        {"a lane key outlasts the pointer",
         {{Act::KeyDown, 0, "L"}, {Act::MouseDown, 0, "L"}, {Act::MouseMove, 1, "LD"}, {Act::KeyUp, 0, "D"}, {Act::MouseUp, 1, ""}}},
        {"the pointer outlasts a lane key",
         {{Act::MouseDown, 2, "U"}, {Act::KeyDown, 2, "U"}, {Act::KeyUp, 2, "U"}, {Act::MouseMove, -1, ""}}},
    };
    // Indexed by lane, in the order Left, Down, Up, Right. A key step therefore needs a lane of 0
    // to 3; -1 is meant for pointers only.
    const std::vector<std::string> keys = {"A", "S", "W", "D"};
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // A new scene for each path, so that nothing still held at the end of one can leak into
        // the next.
        BattleTestScene scene;
        scene.Step();
        const auto screenAt = [&scene](int lane) {
            // Three units above a lane button is clear of every lane.
            engine::Vector3 world = scene.button(lane < 0 ? 0 : lane).transform().position();
            if (lane < 0) world.y += 3.0f;
            const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
            return engine::Vector2{screen.x, screen.y};
        };
        for (std::size_t i = 0; i < path.steps.size(); ++i) {
            const Step& step = path.steps[i];
            engine::InputSystem& input = scene.input();
            switch (step.act) {
                case Act::MouseDown:
                case Act::MouseMove: input.InjectPointer(screenAt(step.lane), true); break;
                case Act::MouseUp: input.InjectPointer(screenAt(step.lane), false); break;
                case Act::TouchDown: input.InjectTouch(step.finger, screenAt(step.lane), engine::TouchPhase::Began); break;
                case Act::TouchMove: input.InjectTouch(step.finger, screenAt(step.lane), engine::TouchPhase::Moved); break;
                case Act::TouchUp: input.InjectTouch(step.finger, screenAt(step.lane), engine::TouchPhase::Ended); break;
                case Act::KeyDown: input.InjectKey(keys[static_cast<std::size_t>(step.lane)], true); break;
                case Act::KeyUp: input.InjectKey(keys[static_cast<std::size_t>(step.lane)], false); break;
            }
            // Exactly one frame for each step, so a press or release that arrives a frame late
            // fails the check.
            scene.Step();
            std::string pressed;
            // The letters are added in lane order, so the expected strings must keep it too: LR,
            // whichever finger came first.
            for (int lane = 0; lane < 4; ++lane)
                if (scene.button(lane).onPressed) pressed += "LDUR"[lane];
            EXPECT_EQ(pressed, step.pressed) << "after step " << i;
        }
    }
}

}  // namespace
