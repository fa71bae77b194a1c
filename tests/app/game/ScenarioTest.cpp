// The scenario parser and the replay scripts it reads: every step's form, and an error naming
// the file and line for each fault.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/game/ReplayScript.h"
#include "app/game/Scenario.h"
#include "tests/support/TempDir.h"

namespace {

using game::Scenario;

// Parses text held in memory. The name passed here is only what errors are expected to begin with,
// and the folder is where a step's own files are looked up.
Scenario Parse(const std::string& text, const std::filesystem::path& folder = ".") {
    return Scenario::Parse(text, "scenario.txt", folder);
}

TEST(Scenario, ReadsEveryStepWithItsLineAndSkipsComments) {
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.path() / "moves.txt", "1000 0 down\n1050 0 up\n");
    const Scenario scenario = Parse("# first launch\n"
                                    "wait 500\n"
                                    "until UIMainScreen\n"
                                    "until Play 2000   # the battle\n"
                                    "\n"
                                    "click CLAIM\n"
                                    "click play now near Neon Rush\n"
                                    "key escape\n"
                                    "key f5\n"
                                    "play autoplay\n"
                                    "play script moves.txt\n"
                                    "advert nofill\n"
                                    "shot out.png\n"
                                    "dump\n"
                                    "date +1d\n"
                                    "date -90m\n"
                                    "date +25h\n"
                                    "focus off\n"
                                    "focus on\n",
                                    dir.path());
    const auto& steps = scenario.steps();
    // 19 lines less one comment and one blank line leave 17 steps. The check is fatal because the
    // indices below run up to 16.
    ASSERT_EQ(steps.size(), 17u);
    EXPECT_EQ(steps[0].kind, Scenario::Kind::Wait);
    EXPECT_EQ(steps[0].ms, 500);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].text, "UIMainScreen");
    // An until step without a time of its own gets the default limit.
    EXPECT_EQ(steps[1].ms, Scenario::kDefaultUntilMs);
    // The comment after the number on this line is cut off before the number is read.
    EXPECT_EQ(steps[2].ms, 2000);
    EXPECT_EQ(steps[2].line, 4);
    EXPECT_EQ(steps[3].text, "CLAIM");
    EXPECT_EQ(steps[3].near, "");
    // The text may hold spaces. The word near ends it, and what follows goes into the second
    // field, which stays empty for a click without it.
    EXPECT_EQ(steps[4].text, "play now");
    EXPECT_EQ(steps[4].near, "Neon Rush");
    EXPECT_EQ(steps[5].text, "Escape") << "keys are named as the window names them";
    EXPECT_EQ(steps[6].text, "F5");
    EXPECT_EQ(steps[7].play, Scenario::PlayMode::Autoplay);
    EXPECT_EQ(steps[8].play, Scenario::PlayMode::Script);
    // Fatal, since the next check dereferences the script.
    ASSERT_TRUE(steps[8].script);
    EXPECT_EQ(steps[8].script->events().size(), 2u) << "read from the scenario's folder";
    EXPECT_EQ(steps[9].fill, sdk::AdFill::NoFill);
    EXPECT_EQ(steps[10].text, "out.png");
    EXPECT_EQ(steps[11].kind, Scenario::Kind::Dump);
    EXPECT_EQ(steps[12].kind, Scenario::Kind::Date);
    EXPECT_EQ(steps[12].shift, engine::TimeSpan::FromDays(1));
    EXPECT_EQ(steps[13].shift, -engine::TimeSpan::FromMinutes(90));
    // Hours are not held to a single day: 25 h is kept as it stands.
    EXPECT_EQ(steps[14].shift, engine::TimeSpan::FromHours(25));
    EXPECT_EQ(steps[15].kind, Scenario::Kind::Focus);
    EXPECT_FALSE(steps[15].focused);
    EXPECT_TRUE(steps[16].focused);
}

TEST(Scenario, ReadsADragAsPointerSteps) {
    const Scenario scenario = Parse("pointer down 270 800\npointer move 400 810\npointer up\n");
    const auto& steps = scenario.steps();
    ASSERT_EQ(steps.size(), 3u);
    for (const auto& step : steps) EXPECT_EQ(step.kind, Scenario::Kind::Pointer);
    EXPECT_EQ(steps[0].pointer, Scenario::PointerAct::Down);
    EXPECT_EQ(steps[0].point, engine::Vector2(270.0f, 800.0f));
    EXPECT_EQ(steps[1].pointer, Scenario::PointerAct::Move);
    EXPECT_EQ(steps[1].point, engine::Vector2(400.0f, 810.0f));
    // An up step takes no coordinates, so its point is left unchecked.
    EXPECT_EQ(steps[2].pointer, Scenario::PointerAct::Up);
}

// One faulty scenario line and the message it must give, without the file and line in front, which
// the test adds itself.
struct BadLine {
    const char* text;
    const char* error;
};

constexpr const char* kPointerUsage = "pointer takes down X Y, move X Y or up";
constexpr const char* kDateUsage = "date takes +N or -N followed by m, h or d (date +1d, date -30m)";

class ScenarioRefuses : public ::testing::TestWithParam<BadLine> {};

// Runs once for each BadLine below. The whole message is compared, not a part of it, so changing
// any wording in the parser means changing it here too.
TEST_P(ScenarioRefuses, NamingTheFileAndLine) {
    try {
        Parse(std::string("dump\n# fine so far\n") + GetParam().text + "\n");
        FAIL() << "accepted: " << GetParam().text;
    } catch (const game::ScenarioError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("scenario.txt:3: ") + GetParam().error);
    }
}

// The cases cover missing words, words too many and values of the wrong form. "Wait 100" shows
// that step names must match in case, whereas key names need not: "key escape" is read above. A
// key must still be spelt in full, so "Esc" is refused. Pointer coordinates are whole numbers
// without a sign, which rules out -5 and 1.5.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, ScenarioRefuses,
    ::testing::Values(BadLine{"wait", "wait takes MS"}, BadLine{"wait -5", "wait takes MS"},
                      BadLine{"wait 1.5", "wait takes MS"}, BadLine{"wait 10 20", "wait takes MS"},
                      BadLine{"until", "until takes NAME [MS]"}, BadLine{"until Play soon", "until takes NAME [MS]"},
                      BadLine{"until Play 10 20", "until takes NAME [MS]"}, BadLine{"click", "click takes TEXT [near TEXT2]"},
                      BadLine{"click near Song", "click takes TEXT [near TEXT2]"},
                      BadLine{"click PLAY near", "click takes TEXT [near TEXT2]"}, BadLine{"key", "key takes NAME"},
                      BadLine{"key Escape Return", "key takes NAME"},
                      BadLine{"key Esc", "key does not know \"Esc\" (Escape, Return, Space, Left, A, F1, ...)"},
                      BadLine{"key F13", "key does not know \"F13\" (Escape, Return, Space, Left, A, F1, ...)"},
                      BadLine{"play", "play takes autoplay, idle or script FILE"},
                      BadLine{"play fast", "play takes autoplay, idle or script FILE"},
                      BadLine{"play idle now", "play takes autoplay, idle or script FILE"},
                      BadLine{"play script", "play takes autoplay, idle or script FILE"},
                      BadLine{"play script /no/such/moves.txt", "cannot read the input script /no/such/moves.txt"},
                      BadLine{"advert", "advert takes fill, nofill or fail"},
                      BadLine{"advert no-fill", "advert takes fill, nofill or fail"}, BadLine{"shot", "shot takes FILE"},
                      BadLine{"shot a.png b.png", "shot takes FILE"}, BadLine{"dump now", "dump takes nothing"},
                      BadLine{"date", kDateUsage}, BadLine{"date 1d", kDateUsage}, BadLine{"date +1w", kDateUsage},
                      BadLine{"date +d", kDateUsage}, BadLine{"date +1.5h", kDateUsage},
                      BadLine{"date +1d +2h", kDateUsage}, BadLine{"focus", "focus takes off or on"},
                      BadLine{"focus away", "focus takes off or on"}, BadLine{"focus off on", "focus takes off or on"},
                      BadLine{"Wait 100",
                              "unknown step \"Wait\" (wait, until, click, key, play, advert, shot, dump, date, focus, pointer)"},
                      BadLine{"pointer", kPointerUsage}, BadLine{"pointer down 10", kPointerUsage},
                      BadLine{"pointer move 10 -5", kPointerUsage}, BadLine{"pointer up 10 20", kPointerUsage},
                      BadLine{"pointer press 10 20", kPointerUsage}, BadLine{"pointer down 1.5 20", kPointerUsage}));

// The error carries two positions: first the scenario's line with the play step, then the line
// inside the script. Here they are 1 and 2, as the script's first line is good and lane 7 on its
// second is outside 0 to 3.
TEST(Scenario, ABadReplayScriptIsRefusedWithBothLines) {
    testing_support::TempDir dir;
    testing_support::WriteFile(dir.path() / "moves.txt", "1000 0 down\n1200 7 up\n");
    try {
        Parse("play script moves.txt\n", dir.path());
        FAIL() << "accepted a lane 7";
    } catch (const game::ScenarioError& error) {
        EXPECT_EQ(std::string(error.what()), "scenario.txt:1: input line 2: expected \"<ms> <lane 0-3> down|up\"");
    }
}

TEST(Scenario, AMissingFileIsNamed) {
    try {
        Scenario::Load("/no/such/scenario.txt");
        FAIL();
    } catch (const game::ScenarioError& error) {
        // There is no line number in this message, since the file could not be read at all.
        EXPECT_EQ(std::string(error.what()), "cannot read the scenario /no/such/scenario.txt");
    }
}

// Events come out sorted by time, not in the order written: 5085.5 stands first in the text and
// last in the list. Comments and blank lines add no events.
TEST(ReplayScriptTest, TimesArePlainDecimalsInOrder) {
    const game::ReplayScript script = game::ReplayScript::Parse("# warm-up\n5085.5 1 down\n4007 0 down\n\n4007.25 0 up # soon\n");
    ASSERT_EQ(script.events().size(), 3u);
    EXPECT_DOUBLE_EQ(script.events()[0].ms, 4007.0);
    EXPECT_DOUBLE_EQ(script.events()[1].ms, 4007.25);
    // Only the release at 4007.25 is an up, so this shows that the direction moved along with its
    // time in the sort.
    EXPECT_FALSE(script.events()[1].down);
    EXPECT_DOUBLE_EQ(script.events()[2].ms, 5085.5);
    EXPECT_EQ(script.events()[2].lane, 1);
}

TEST(ReplayScriptTest, AnythingButAPlainTimeIsRefused) {
    // The lane and direction after each time are valid, so only the time can be the cause. Several
    // of these, such as 1e3, inf and 0x10, are numbers to the standard library's strtod, so a
    // parser that simply relied on it would let them through.
    for (const char* time : {"-5", "+5", "1e3", "inf", "nan", "0x10", ".5", "1.2.3", "12ms", "5,5"})
        EXPECT_THROW(game::ReplayScript::Parse(std::string(time) + " 0 down\n"), std::runtime_error) << time;
}

}  // namespace
