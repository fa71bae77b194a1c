// Spawn rules shared by the conductor and the checker: scheduling, owner and lane, hold pieces.
#include "game/gameplay/chart/NoteSpawnRule.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Decimal;
using game::NoteSpawnRule;
using game::Zorvik::KessaSong;

// Checks the rules that decide a note's fate, mostly from tables of inputs and results: whether it
// is scheduled, whose it is and in which lane, how many pieces its hold gets, and when it is due.
// Scheduled entries point back to the song's sections and notes, so each song stays alive while
// its schedule is read.
TEST(NoteSpawnRule, OnlyNotesLaterThan3000MsAreScheduled) {
    const KessaSong song(R"({"song": {"notes": [
        {"sectionNotes": [[3000, 0, 0], [3000.5, 1, 0], [2999, 2, 0]]},
        {"sectionNotes": [[3000.0000000000000000000001, 3, 0], [3000.000, 0, 0], [-5000, 1, 0], [9000, 2, 5]]}]}})");
    const auto scheduled = NoteSpawnRule::Schedule(song);
    // Three of the seven notes pass. 3000 and 3000.000 equal the limit and are dropped, while
    // 3000.0000000000000000000001 passes, which needs a decimal comparison: a double would round
    // it to 3000.
    ASSERT_EQ(scheduled.size(), 3U);
    EXPECT_EQ(scheduled[0].note[0].ToString(), "3000.5");
    EXPECT_EQ(scheduled[0].section, &song.Sections[0]);
    EXPECT_EQ(scheduled[1].note[0].ToString(), "3000.0000000000000000000001");
    EXPECT_EQ(scheduled[2].noteData, song.Sections[1].Notes[3]);
    EXPECT_EQ(scheduled[2].count, 0);
}

TEST(NoteSpawnRule, TheSectionNamesTheOwnerOfCodesZeroToThree) {
    struct Case {
        bool mustHit;
        int code;
        bool player;
        int lane;
    };
    // With mustHit true, codes 0 to 3 are the player's and 4 to 7 the opponent's; false swaps
    // them. The lane is the remainder by 4, so 9 gives lane 1. The remainder keeps its sign: -4
    // gives 0, but -5 gives -1, which is no valid lane.
    const Case cases[] = {
        {false, 1, false, 1}, {false, 5, true, 1}, {true, 1, true, 1},   {true, 5, false, 1},
        {true, 4, false, 0},  {true, 3, true, 3},  {true, 9, false, 1},  {false, 11, true, 3},
        {true, -4, true, 0},  {true, -2, true, -2}, {false, -5, false, -1},
    };
    for (const auto& c : cases) {
        const KessaSong song(std::string(R"({"song": {"notes": [{"mustHitSection": )") +
                             (c.mustHit ? "true" : "false") + R"(, "sectionNotes": [[5000, )" +
                             std::to_string(c.code) + ", 0]]}]}}");
        // The note sits at 5000 ms, past the 3000 ms limit, so the schedule has an element 0 to
        // read.
        const auto scheduled = NoteSpawnRule::Schedule(song);
        const auto& code = scheduled.at(0).note[1];
        EXPECT_EQ(NoteSpawnRule::IsPlayerNote(*scheduled[0].section, code), c.player) << c.mustHit << " " << c.code;
        EXPECT_EQ(NoteSpawnRule::Lane(code), c.lane) << c.code;
        EXPECT_EQ(NoteSpawnRule::IsValidLane(NoteSpawnRule::Lane(code)), c.lane >= 0) << c.code;
    }
}

TEST(NoteSpawnRule, AHoldGetsOnePiecePerWholeStepInFloats) {
    struct Case {
        const char* length;
        std::int64_t bpm;
        std::int64_t pieces;
    };
    // A step is a quarter of a beat: 60000 / 120 / 4 = 125 ms. A 999 ms hold then gets 7 pieces,
    // since 999 / 125 is 7.99. Bpm or lengths of zero or below give no pieces, and a huge length
    // stops at the largest 64-bit value.
    const Case cases[] = {
        {"999", 120, 7},
        {"100", 120, 0},
        {"125", 120, 1},
        {"124.99", 120, 0},
        {"750", 150, 7},
        {"2704.918", 61, 11},  // 10 in exact arithmetic; the float quotient rounds up to 11
        {"0", 120, 0},
        {"-500", 120, 0},
        {"999", 0, 0},
        {"999", -120, 0},
        {"123456789012345678901234", 61, std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        const float step = NoteSpawnRule::StepCrochet(c.bpm);
        EXPECT_EQ(NoteSpawnRule::HoldPieceCount(Decimal::Parse(c.length).ToFloat(), step), c.pieces)
            << c.length << " ms at " << c.bpm << " bpm";
    }
    EXPECT_EQ(NoteSpawnRule::StepCrochet(120), 125.0F);
    EXPECT_EQ(NoteSpawnRule::StepCrochet(7), 2142.857177734375F);
}

TEST(NoteSpawnRule, ANoteIsDue3000MsAheadComparedInFloats) {
    struct Case {
        const char* time;
        std::int64_t clock;
        bool due;
    };
    // At 10000.5 the note is due from 7000.5, so a clock of 7000 is still too early.
    const Case cases[] = {
        {"10000", 6999, false},
        {"10000", 7000, true},
        {"10000.5", 7000, false},
        {"3000.5", 0, false},
        {"3000.5", 1, true},
        // float(20000000.5) is 20000000, so the half millisecond is lost.
        {"20000000.5", 19997000, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NoteSpawnRule::IsDue(Decimal::Parse(c.time), c.clock), c.due) << c.time << " at " << c.clock;
    }
}
