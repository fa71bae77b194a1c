// Runs the real game binary on the scenario files of the main paths, as a user or CI would, and reads
// the JSON it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/ScenarioFixture.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

namespace {

using namespace scenario_test;
TEST_F(GameScenarioTest, AFirstLaunchOpensTheMenuWithNoCoins) {
    const Outcome run = Run(Fixture("first_launch.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    const json& dump = run.lines[0];
    EXPECT_EQ(dump["state"], "Idle");
    EXPECT_EQ(dump["coins"], 0);
    EXPECT_TRUE(Has(dump["screens"], "UIMainScreen")) << dump.dump();
    EXPECT_TRUE(Has(dump["buttons"], "PLAY")) << dump.dump();
    EXPECT_TRUE(dump["lastResult"].is_null()) << "no battle has ended";
    EXPECT_TRUE(dump["toasts"].is_array());
    EXPECT_FALSE(dump.contains("ok"));
    EXPECT_EQ(run.lines[1]["ok"], true);
    EXPECT_TRUE(fs::exists(dir_.path() / "GameData.gd")) << "quitting saves";
}

TEST_F(GameScenarioTest, AWonSongsCoinsAreCreditedSavedAndFoundAfterARestart) {
    const Outcome run = Run(Fixture("won_song.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    const json& dump = run.lines[0];
    EXPECT_EQ(dump["state"], "Idle");
    ASSERT_TRUE(dump["lastResult"].is_object()) << dump.dump();
    EXPECT_EQ(dump["lastResult"]["won"], true);
    const int coins = dump["coins"].get<int>();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(coins, dump["lastResult"]["coins"].get<int>()) << "the plain claim pays what the song earned";

    const json user = SaveOf(dir_.path())["user"];
    EXPECT_EQ(user["coin"], coins);
    EXPECT_EQ(user["totalWin"], 1);

    // The event log holds the song's start, then its advert at the result, then its win.
    std::vector<std::string> events;
    std::istringstream log(testing_support::ReadFile(dir_.path() / "analytics.jsonl"));
    for (std::string line; std::getline(log, line);) {
        const json event = json::parse(line);
        if (event["service"] == "firebase" && event["kind"] == "event") events.push_back(event["name"]);
    }
    const auto at = [&](const std::string& name) { return std::find(events.begin(), events.end(), name) - events.begin(); };
    const auto count = static_cast<std::ptrdiff_t>(events.size());
    ASSERT_LT(at("start_session"), count) << testing::PrintToString(events);
    EXPECT_LT(at("start_session"), at("level_start"));
    EXPECT_LT(at("level_start"), at("ad_inter_show")) << "the result asks for an interstitial";
    EXPECT_LT(at("ad_inter_show"), at("ad_inter_shownotavailable")) << "which does not fill";
    EXPECT_LT(at("level_start"), at("level_passed"));
    EXPECT_LT(at("level_passed"), count);

    const Outcome restart = Run(Fixture("first_launch.txt"));
    ASSERT_EQ(restart.status, 0) << restart.err;
    ASSERT_FALSE(restart.lines.empty());
    EXPECT_EQ(restart.lines[0]["coins"], coins);
}

TEST_F(GameScenarioTest, ALostSongIsPlayedAgainByRetry) {
    const Outcome run = Run(Fixture("lost_song.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    const json& dump = run.lines[0];
    EXPECT_EQ(dump["state"], "Play");
    ASSERT_TRUE(dump["lastResult"].is_object()) << dump.dump();
    EXPECT_EQ(dump["lastResult"]["won"], false);
    EXPECT_EQ(dump["coins"], 0) << "a lost song pays nothing";
}

TEST_F(GameScenarioTest, AnAdvertThatDoesNotComeSaysSoAndUnlocksNothing) {
    const Outcome run = Run(Fixture("advert_nofill.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    const json& dump = run.lines[0];
    EXPECT_EQ(dump["state"], "Idle") << "no song was started";
    EXPECT_TRUE(Has(dump["buttons"], "UNLOCK AD")) << "the song is still locked: " << dump.dump();
    bool told = false;
    for (const json& toast : dump["toasts"])
        told = told || toast["message"].get<std::string>().find("not ready") != std::string::npos;
    EXPECT_TRUE(told) << dump["toasts"].dump();
}

TEST_F(GameScenarioTest, TheRouletteMultipliesTheCoinsThatThenBuyTheNextSong) {
    const Outcome run = Run(Fixture("multiplier_unlock_with_coins.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_TRUE(Has(run.lines[0]["buttons"], "WATCH AD")) << run.lines[0].dump();
    const int earned = run.lines[0]["lastResult"]["coins"].get<int>();
    ASSERT_GT(earned, 0);
    const int multiplied = run.lines[1]["coins"].get<int>();
    EXPECT_EQ(multiplied % earned, 0) << "the advert pays a whole multiple";
    EXPECT_GE(multiplied / earned, 2) << "every sector multiplies";

    const json& bought = run.lines[2];
    EXPECT_EQ(bought["song"], "Neon Rush") << "a bought song starts at once";
    EXPECT_EQ(bought["coins"], multiplied - 500);
    const json save = SaveOf(dir_.path());
    EXPECT_EQ(save["user"]["coin"], multiplied - 500);
    const json* neonRush = SceneNamed(save, "originals_neon_rush");
    ASSERT_NE(neonRush, nullptr) << save["scenes"].dump();
    EXPECT_EQ((*neonRush)["isUnlocked"], true);
}

TEST_F(GameScenarioTest, AnAdvertUnlocksASongOnlyWhenWatchedToItsEnd) {
    const Outcome run = Run(Fixture("unlock_with_advert.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_TRUE(Has(run.lines[0]["buttons"], "UNLOCK AD")) << "closed early: " << run.lines[0].dump();
    EXPECT_EQ(run.lines[0]["state"], "Idle");
    EXPECT_EQ(run.lines[1]["song"], "Midnight Drive") << run.lines[1].dump();
    const json save = SaveOf(dir_.path());
    const json* song = SceneNamed(save, "originals_midnight_drive");
    ASSERT_NE(song, nullptr);
    EXPECT_EQ((*song)["isUnlocked"], true);
}

// The popup offers songs of the third group on; the catalogue here moves one song there.
TEST_F(GameScenarioTest, ASecondWinOffersANewSongToPlayForAnAdvert) {
    testing_support::TempDir assets;
    for (const auto& entry : fs::directory_iterator(BuiltAssets()))
        if (entry.path().filename() != "data") fs::create_symlink(fs::canonical(entry.path()), assets.path() / entry.path().filename());
    fs::create_directory(assets.path() / "data");
    for (const auto& entry : fs::directory_iterator(BuiltAssets() / "data"))
        if (entry.path().filename() != "songs.json")
            fs::create_symlink(fs::canonical(entry.path()), assets.path() / "data" / entry.path().filename());
    json songs = json::parse(testing_support::ReadFile(BuiltAssets() / "data/songs.json"));
    for (json& song : songs["songs"])
        if (song["id"] == "originals_midnight_drive") song["index"] = 201;
    testing_support::WriteFile(assets.path() / "data/songs.json", songs.dump());
    const ScopedVariable packaged("GAME_ASSETS_DIR", assets.path().string());

    testing_support::WriteFile(dir_.path() / "seed.json", R"({"user": {"totalWin": 1}})");
    const auto seeded = testing_support::RunProgram(
        {SaveTool().string(), "build", (dir_.path() / "seed.json").string(), (dir_.path() / "GameData.gd").string()});
    ASSERT_EQ(seeded.status, 0) << seeded.err;

    const Outcome run = Run(Fixture("new_song_popup.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_TRUE(Has(run.lines[0]["screens"], "UIPanelNewSong")) << run.lines[0].dump();
    EXPECT_TRUE(Has(run.lines[0]["buttons"], "PLAY FREE (AD)")) << run.lines[0].dump();
    EXPECT_EQ(run.lines[1]["song"], "Midnight Drive") << run.lines[1].dump();
    EXPECT_EQ(run.lines[1]["difficulty"], "easy");
}

TEST_F(GameScenarioTest, ABattleStartedFromTheMenuIsReachedAndDumped) {
    const Outcome run = Run(Fixture("battle_dump.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    const json& dump = run.lines[0];
    EXPECT_EQ(dump["state"], "Play");
    EXPECT_EQ(dump["song"], "Starlight");
    EXPECT_TRUE(Has(dump["buttons"], "PauseButton")) << dump.dump();
    EXPECT_TRUE(Has(dump["buttons"], "BackButton")) << dump.dump();
    EXPECT_EQ(run.lines[1]["ok"], true);
}

TEST_F(GameScenarioTest, TheBackButtonsQuestionOffersYesAndNoAndYesGoesHome) {
    const Outcome run = Run(Fixture("quit_box.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    const json& buttons = run.lines[0]["buttons"];
    EXPECT_TRUE(Has(buttons, "YES")) << buttons.dump();
    EXPECT_TRUE(Has(buttons, "NO")) << buttons.dump();
    EXPECT_FALSE(Has(buttons, "PauseButton")) << "the question covers the battle: " << buttons.dump();
    EXPECT_EQ(run.lines[1]["state"], "Idle");
    EXPECT_EQ(run.lines[2]["ok"], true);
}

TEST_F(GameScenarioTest, ThePausePopupResumesTheSongOrGoesHome) {
    const Outcome run = Run(Fixture("pause_popup.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 4u);
    const json& paused = run.lines[0]["buttons"];
    for (const char* button : {"HOME", "RESTART", "RESUME"}) EXPECT_TRUE(Has(paused, button)) << paused.dump();
    EXPECT_FALSE(Has(paused, "PauseButton")) << "the popup covers the battle: " << paused.dump();
    EXPECT_TRUE(Has(run.lines[1]["buttons"], "PauseButton")) << "resumed: " << run.lines[1].dump();
    EXPECT_EQ(run.lines[1]["state"], "Play");
    EXPECT_EQ(run.lines[2]["state"], "Idle");
    EXPECT_EQ(run.lines[3]["ok"], true);
    EXPECT_NE(run.err.find("inter_pause_screen_mainorrestart: "), std::string::npos) << "the advert's answer is logged";
}

struct FailingStep {
    const char* scenario;
    int step;
    int line;
    const char* error;
};

class GameScenarioFails : public GameScenarioTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(GameScenarioFails, WithTheStepItsLineAndWhy) {
    const Outcome run = Run(Fixture(GetParam().scenario));
    EXPECT_EQ(run.status, 1) << run.err;
    ASSERT_EQ(run.lines.size(), 1u) << "nothing after the failing step runs";
    const json& line = run.lines[0];
    EXPECT_EQ(line["ok"], false);
    EXPECT_EQ(line["step"], GetParam().step);
    EXPECT_EQ(line["line"], GetParam().line);
    EXPECT_NE(line["error"].get<std::string>().find(GetParam().error), std::string::npos) << line.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GameScenarioFails,
    ::testing::Values(FailingStep{"missing_button.txt", 4, 5, "no button \"CLAIM\" (buttons: "},
                      FailingStep{"until_timeout.txt", 2, 2, "the state GameOver did not come within 200 ms"}));

TEST_F(GameScenarioTest, AMalformedScenarioIsRefusedBeforeItRuns) {
    const Outcome run = Run(Fixture("bad_step.txt"));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.err.find("bad_step.txt:2: until takes NAME [MS]"), std::string::npos) << run.err;
}

TEST_F(GameScenarioTest, ASingleBattlesOptionsAreRefusedWithAScenario) {
    const auto run = testing_support::RunProgram(
        {GameBinary().string(), "--headless", "--scenario", Fixture("battle_dump.txt").string(), "--autoplay"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--autoplay plays a single battle and cannot be used with --scenario"), std::string::npos) << run.err;
}


}  // namespace
