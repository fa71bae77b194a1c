// The chartcheck binary on fixture charts: counts, errors and exit status as a modder sees them.
#include "tests/app/chartcheck/ChartCheckRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using chartcheck_test::Check;
using chartcheck_test::CheckRun;
using chartcheck_test::Quoted;

// Runs the chartcheck binary on chart files and compares its JSON report, text summary and exit
// status with expected values. Fixture gives a shell-quoted path; CheckJson runs it with --json,
// checks the status and parses the output, while tests of the text form call Check directly. The
// expected status is 0 for a chart that was read, even one with invalid notes, 1 for one that was
// not, and 2 for wrong usage.
std::string Fixture(const std::string& name) {
    return Quoted((testing_support::SourceDir() / "tests/fixtures/charts" / name).string());
}

// ASSERT_EQ cannot be used in a function that returns a value, so a wrong status is only recorded
// and the run goes on; output that is not JSON then throws from the parse and fails the test.
nlohmann::json CheckJson(const std::string& fixture, int expectedStatus) {
    const CheckRun run = Check(Fixture(fixture) + " --json");
    EXPECT_EQ(run.status, expectedStatus) << fixture;
    return nlohmann::json::parse(run.out);
}

}  // namespace

TEST(ChartCheck, CountsEachSidesLanesHoldsAndSkippedNotes) {
    const auto report = CheckJson("edge-cases.json", 0);
    const auto expected = nlohmann::json::parse(R"({
        "title": "Edge Case", "bpm": 150, "speed": 2, "sections": 3,
        "player": {"taps": [2, 3, 1, 1], "holds": 2, "holdPieces": 9, "jumps": 1, "notesPerSecond": 2.19, "longestGap": 1.0},
        "opponent": {"taps": [1, 2, 1, 1], "holds": 2, "holdPieces": 8, "jumps": 1, "notesPerSecond": 1.56, "longestGap": 2.0},
        "unplayed": 3, "invalid": 2,
        "errors": ["Invalid note data.", "Invalid note data."]})");
    // Comparing whole objects also catches a member that is missing or added.
    EXPECT_EQ(report, expected);
    // Exactly one object, keys in the documented order.
    const CheckRun run = Check(Fixture("edge-cases.json") + " --json");
    // The parsed comparison cannot see key order, since nlohmann::json keeps its members sorted,
    // so the raw text is searched: title must come at offset 0.
    EXPECT_EQ(run.out.rfind("{\"title\":", 0), 0U) << run.out;
    // The first newline is also the last character, so the report is a single line.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
}

// A jump at 4000, a hold to 5500, a tap at 5750; a break of 4 s; a player's note in the opponent's
// section at 10500 and one beside the opponent's at 11000.
TEST(ChartCheck, PaceCountsThePlayingSectionsAndLeavesBreaksOutOfTheWaits) {
    const auto report = CheckJson("pace.json", 0);
    EXPECT_EQ(report["player"]["jumps"], 1);
    // Six notes at 1.5 a second stand for 4 s of counted sections.
    EXPECT_EQ(report["player"]["notesPerSecond"], 1.5) << "six notes in the two sections holding them";
    // 10500 - 5750 is 4750 ms, and taking off the 4000 ms break leaves 750 ms.
    EXPECT_EQ(report["player"]["longestGap"], 0.75) << "5750 to 10500, less the 4 s break";
    EXPECT_EQ(report["opponent"]["jumps"], 0) << "notes of the two sides at one time are no jump";
    EXPECT_EQ(report["opponent"]["notesPerSecond"], 1.0);
    EXPECT_EQ(report["opponent"]["longestGap"], 1.0);
    const CheckRun text = Check(Fixture("pace.json"));
    // The searched text spans a line break, so it also fixes the indent of the second line.
    EXPECT_NE(text.out.find("holds 1 with 8 hold pieces, jumps 1\n          1.5 notes a second while playing, "
                            "longest wait 0.75 s"),
              std::string::npos)
        << text.out;
}

TEST(ChartCheck, HoldPiecesFollowTheGamesFloatArithmetic) {
    // The numbers fit a step of a quarter beat: 60000 / 61 / 4 is about 245.9016 ms, and 11 of
    // those are 2704.91803 ms, a hair above 2704.918, hence 10 in exact arithmetic. The two holds
    // add up to 11 + 4 = 15.
    const auto report = CheckJson("float-steps.json", 0);
    // 2704.918 ms at 61 bpm is 11 steps in floats (10 in exact arithmetic); 999 ms is 4.
    EXPECT_EQ(report["player"]["holdPieces"], 15);
    EXPECT_EQ(report["player"]["holds"], 2);
    // The count is expected to stop at the largest 64-bit value. It can be compared exactly
    // because nlohmann::json keeps integers as integers, not as doubles.
    EXPECT_EQ(report["opponent"]["holdPieces"], std::numeric_limits<std::int64_t>::max());
}

TEST(ChartCheck, UnreadableChartsExitWithStatusOneAndTheirMessage) {
    struct Case {
        const char* fixture;
        const char* message;
    };
    // Each message is a fragment looked for inside the reported error, so the wording around it
    // may vary.
    const Case cases[] = {
        {"fractional-root-bpm.json", "bpm must be a 32-bit integer, not 150.5"},
        {"short-entry.json", "Section 0: Index was out of range: note entry 1 has only 2"},
        {"null-section.json", "Song Root is null."},
        {"no-song-notes.json", "Chart has no \"song\".\"notes\"."},
        {"broken-syntax.json", "parse error"},
        {"missing.json", "Could not read"},
    };
    for (const auto& c : cases) {
        const auto report = CheckJson(c.fixture, 1);
        // The next check indexes the first error, which is undefined on an empty const array, so
        // the test has to stop here.
        ASSERT_EQ(report["errors"].size(), 1U) << c.fixture;
        EXPECT_NE(report["errors"][0].get<std::string>().find(c.message), std::string::npos)
            << c.fixture << ": " << report["errors"][0];
        // A chart that could not be read still reports a player, with a zero for each of the four
        // lanes.
        EXPECT_EQ(report["player"]["taps"], nlohmann::json::parse("[0, 0, 0, 0]")) << c.fixture;
    }
}

TEST(ChartCheck, PrintsAReadableSummaryAndRejectsWrongUsage) {
    const CheckRun run = Check(Fixture("edge-cases.json"));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Title:    Edge Case"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("section 0, note 7 (time 6000, lane code -2): Invalid note data."), std::string::npos)
        << run.out;
    const CheckRun unreadable = Check(Fixture("null-section.json"));
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_NE(unreadable.out.find("Song Root is null."), std::string::npos) << unreadable.out;
    EXPECT_EQ(Check("").status, 2);
    // An unknown option is refused even when a readable chart follows it.
    EXPECT_EQ(Check("--bogus " + Fixture("edge-cases.json")).status, 2);
}
