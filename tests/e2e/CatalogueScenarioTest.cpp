// Runs the real game binary through the built-in catalogue: its bundles' tabs and the tutorial song.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/ScenarioFixture.h"

namespace {

using namespace scenario_test;

// Keeps the order of the dump, so comparing the result with a list checks the order of the cards
// as well as their names. The dump must hold "cards", as a const lookup does not add a missing
// key.
std::vector<std::string> CardNames(const json& dump) {
    std::vector<std::string> names;
    for (const json& card : dump["cards"]) names.push_back(card["name"]);
    return names;
}

TEST_F(GameScenarioTest, EachBundleTabListsItsSongsAndTheStripFollowsTheChoice) {
    const Outcome run = Run(Fixture("catalogue_tabs.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    // Fatal, because the lines are indexed below.
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(CardNames(run.lines[0]), (std::vector<std::string>{"CORAL WAVE", "PALM GROOVE", "TIDE RUNNER", "ISLAND HEAT"}));
    EXPECT_EQ(CardNames(run.lines[1]), (std::vector<std::string>{"AMP IT UP", "POWER CHORD", "THUNDER ROAD", "LAST ENCORE"}));
    EXPECT_TRUE(Has(run.lines[1]["buttons"], "DEEP SPACE")) << "the tab after the chosen one shows: " << run.lines[1].dump();
    EXPECT_EQ(CardNames(run.lines[2]), (std::vector<std::string>{"ORBIT", "ZERO GRAVITY", "SUPERNOVA"}));
    // Takes in the fourth dump too, whose names are not compared above.
    for (const json& dump : run.lines)
        for (const json& card : dump["cards"]) EXPECT_TRUE(card["problem"].is_null()) << card.dump();
}

TEST_F(GameScenarioTest, TheTutorialSongPlaysToAWinWithThePartnerAsTheOpponent) {
    const Outcome run = Run(Fixture("tutorial_song.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    const json& result = run.lines[0];
    EXPECT_EQ(result["song"], "First Duet") << result.dump();
    // Must hold before the fields are read: without a finished song there is no object to look
    // into.
    ASSERT_TRUE(result["lastResult"].is_object()) << result.dump();
    EXPECT_EQ(result["lastResult"]["won"], true);
    // Above zero is enough here, so the test does not depend on the number of notes in the chart.
    EXPECT_GT(result["lastResult"]["opponent"]["hitNotes"], 0) << "the partner sang her notes: " << result.dump();
}

}  // namespace
