// Which chart notes are spawned, when, on whose side and lane, and how many hold pieces they get.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include "engine/core/Log.h"
#include "game/gameplay/chart/NoteSpawnRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;

// Takes a snapshot of one lane's live notes as raw pointers, in the order the lane's list holds
// them. Tests rely on that order: index 0 is the hold head and the back is the last piece. The
// lane is used as an index without a check, so pass 0 to 3.
std::vector<game::NoteObject*> Live(BattleTestScene& scene, bool player, int lane) {
    std::vector<game::NoteObject*> notes;
    const auto& side = player ? scene.song().player1NotesObjects : scene.song().player2NotesObjects;
    for (const auto& ref : side[static_cast<std::size_t>(lane)]) notes.push_back(ref.get());
    return notes;
}

TEST(NoteSpawnTest, NotesAtOrBefore3000MillisecondsAreNeverScheduled) {
    BattleTestScene scene(SongFiles::Normal(ChartText(
        {{true, {"[2999, 0, 0]", "[3000, 0, 0]", "[3000.000, 1, 0]", "[3000.0000001, 2, 0]", "[3000.5, 3, 0]"}}})));
    scene.PrepareAndStart();
    // Only 3000.0000001 and 3000.5 are left. The first still counts as later than 3000, so the cut
    // is made before the time is narrowed to a float, whose steps near 3000 are about 0.00024 ms
    // wide.
    EXPECT_EQ(scene.song()._noteBehaviours.size(), 2U);
    scene.Step();
    EXPECT_EQ(scene.LiveNotes(true, 0), 0);
    EXPECT_EQ(scene.LiveNotes(true, 1), 0);
    EXPECT_EQ(scene.LiveNotes(true, 2), 1) << "3000.0000001 is due 3000 ms ahead as a float: at once";
    // Due at 0.5 ms, which the single frame stepped above already passes.
    EXPECT_EQ(scene.LiveNotes(true, 3), 1);
}

TEST(NoteSpawnTest, ANoteIsSpawnedThreeSecondsAheadAndOnlyOnce) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[10000, 0, 0]", "[10001, 1, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(7000);
    EXPECT_EQ(scene.LiveNotes(true, 0), 1) << "10000 is due at 7000";
    EXPECT_EQ(scene.LiveNotes(true, 1), 0) << "10001 waits for 7001";
    // Ten frames carry the clock past 7001 and also give the note at 10000 the chance to spawn a
    // second time, which the two counts below would show.
    scene.Step(10);
    EXPECT_EQ(scene.LiveNotes(true, 1), 1);
    EXPECT_EQ(scene.song()._noteBehaviours.front().count, 1);
    EXPECT_EQ(scene.tapPool(0).CountTaken(), 1) << "spawned once";
}

TEST(NoteSpawnTest, LaneCodesChooseSideLanePoolAndAnchor) {
    struct Case {
        bool playerSection;
        const char* code;
        bool player;
        // Lane within the side: the code cut to a whole number, modulo 4. In a player section 7.9
        // becomes 7, which is the opponent's lane 3, and 9 becomes the opponent's lane 1.
        int lane;
    };
    // Codes 4 and up belong to the section's other side; fractions are cut toward zero.
    const std::vector<Case> cases = {
        {true, "0", true, 0},     {true, "3", true, 3},      {true, "4", false, 0},  {true, "5", false, 1},
        {true, "1.9", true, 1},   {true, "7.9", false, 3},   {true, "9", false, 1},  {false, "1", false, 1},
        {false, "6", true, 2},    {false, "4.2", true, 0},   {false, "11", true, 3},
    };
    std::vector<gameplay_test::Section> sections{{true, {}}, {false, {}}};
    // Each case gets a time of its own, 5000 + 10 * i, which is the key for finding its note again
    // below. Two cases must never share a time.
    for (std::size_t i = 0; i < cases.size(); ++i)
        sections[cases[i].playerSection ? 0 : 1].notes.push_back("[" + std::to_string(5000 + 10 * static_cast<int>(i)) +
                                                                  ", " + cases[i].code + ", 0]");
    BattleTestScene scene(SongFiles::Normal(ChartText(sections)));
    scene.PrepareAndStart();
    // The last of the eleven notes, at 5100, is due at 2100, so all are live here and none has
    // reached the strum line yet.
    scene.StepToSongClock(2200);

    // Counted by lane over both sides, because a lane's tap pool serves the player and the
    // opponent alike.
    std::array<int, 4> perLane{};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string("code ") + c.code + (c.playerSection ? " in a player section" : " in an opponent section"));
        const float time = 5000.0f + 10.0f * static_cast<float>(i);
        const game::NoteObject* note = nullptr;
        // The times are whole numbers that a float holds exactly, so comparing with == finds the
        // note.
        for (game::NoteObject* live : Live(scene, c.player, c.lane))
            if (live->strumTime == time) note = live;
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->mustHit, c.player);
        EXPECT_EQ(note->typePlayer, c.lane);
        EXPECT_EQ(note->keyType, c.lane);
        EXPECT_FALSE(note->susNote);
        EXPECT_FALSE(note->dummyNote);
        const engine::Vector3 anchor = scene.song().LaneAnchor(c.player, c.lane)->position();
        EXPECT_FLOAT_EQ(note->transform().position().x, anchor.x);
        EXPECT_FLOAT_EQ(note->transform().position().z, anchor.z);
        ++perLane[static_cast<std::size_t>(c.lane)];
    }
    for (int lane = 0; lane < 4; ++lane)
        EXPECT_EQ(scene.tapPool(lane).CountTaken(), perLane[static_cast<std::size_t>(lane)]) << "the lane's own pool";
    // Notes spawn in order of time, so the last case, at 5000 + 10 * 10 = 5100, must be the latest
    // one recorded.
    EXPECT_EQ(scene.song().lastNote->strumTime, 5000.0f + 10.0f * static_cast<float>(cases.size() - 1));
}

TEST(NoteSpawnTest, NegativeLaneCodesAreRejected) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, -2, 0]", "[5000, -4, 0]", "[5000, -0.5, 0]"}}})));
    scene.PrepareAndStart();
    // Opened after the song has started, so the one error counted below comes from the moment of
    // spawning, not from loading the chart.
    engine::LogCapture log;
    scene.StepToSongClock(2100);
    // -0.5 is cut to 0 and -4 leaves no remainder by 4, so both land on lane 0. -2 keeps a
    // negative remainder and is the one refused.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invalid note data."), 1) << "-4 and -0.5 leave lane 0";
    EXPECT_EQ(scene.LiveNotes(true, 0), 2);
    for (int lane = 1; lane < 4; ++lane) EXPECT_EQ(scene.LiveNotes(true, lane) + scene.LiveNotes(false, lane), 0);
}

TEST(NoteSpawnTest, HoldPiecesFollowOneStepApartAndEndWithTheEndPiece) {
    // 120 bpm: a step of 125 ms.
    struct Case {
        const char* length;
        int pieces;
    };
    // The count is the number of whole steps in the length: 999 / 125 is 7.99 and gives 7, 124.99
    // gives none, and zero or negative lengths give none.
    const std::vector<Case> cases = {{"999", 7}, {"100", 0}, {"124.99", 0}, {"125", 1}, {"250", 2}, {"0", 0}, {"-300", 0}};
    std::vector<std::string> notes;
    // Heads are 2000 ms apart and the longest hold reaches 875 ms, so holds never overlap. Lanes
    // repeat after four cases, for example 5000 and 13000 both use lane 0, hence the time window
    // when pieces are collected below.
    for (std::size_t i = 0; i < cases.size(); ++i)
        notes.push_back("[" + std::to_string(5000 + 2000 * static_cast<int>(i)) + ", " + std::to_string(i % 4) + ", " +
                        cases[i].length + "]");
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, notes}})));
    scene.PrepareAndStart();
    EXPECT_FLOAT_EQ(scene.song().stepCrochet, 125.0f);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string("hold length ") + cases[i].length);
        const float head = 5000.0f + 2000.0f * static_cast<float>(i);
        // The head came due 100 ms ago, at head - 3000. Its pieces are expected to be live
        // already, the farthest 875 ms after the head, so they spawn along with the head and not
        // each at its own time.
        scene.StepToSongClock(head - 2900.0f);
        std::vector<game::NoteObject*> pieces;
        for (game::NoteObject* note : Live(scene, true, static_cast<int>(i % 4)))
            if (note->susNote && note->strumTime > head && note->strumTime < head + 2000.0f) pieces.push_back(note);
        // The live count is checked against the game's rule and then against the literal number in
        // the table, so a mistake in the rule itself still shows.
        EXPECT_EQ(static_cast<std::int64_t>(pieces.size()),
                  game::NoteSpawnRule::HoldPieceCount(std::stof(cases[i].length), 125.0f));
        ASSERT_EQ(static_cast<int>(pieces.size()), cases[i].pieces);
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            EXPECT_FLOAT_EQ(pieces[p]->strumTime, head + 125.0f * static_cast<float>(p + 1));
            EXPECT_EQ(pieces[p]->lastSusNote, p + 1 == pieces.size());
            EXPECT_TRUE(pieces[p]->mustHit);
        }
    }
}

TEST(NoteSpawnTest, AHoldReachingPastTheMusicStopsAtItsEnd) {
    // 61 s of music: a hold from 9000 ms gets the pieces due up to 61000 ms, not 8e9 of them.
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[9000, 0, 1000000000000]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(6100);
    const auto notes = Live(scene, true, 0);
    // One head plus (61000 - 9000) / 125 = 416 pieces.
    ASSERT_EQ(notes.size(), 1U + 416U);
    EXPECT_FLOAT_EQ(notes.back()->strumTime, 61000.0f);
    EXPECT_TRUE(notes.back()->lastSusNote);
}

TEST(NoteSpawnTest, OpponentHoldPiecesGoToTheOpponentsLane) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{false, {"[5000, 2, 250]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(2100);
    const auto notes = Live(scene, false, 2);
    // The head, then 250 / 125 = 2 pieces, at 5125 and 5250.
    ASSERT_EQ(notes.size(), 3U);
    EXPECT_TRUE(notes[1]->susNote);
    EXPECT_FALSE(notes[1]->mustHit);
    EXPECT_EQ(scene.LiveNotes(true, 2), 0);
}

}  // namespace
