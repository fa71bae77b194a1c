// Runs the real game binary on the scenario files, as a user or CI would, and reads the JSON it prints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path GameBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "game"; }

fs::path SaveTool() { return fs::read_symlink("/proc/self/exe").parent_path() / "savetool"; }

fs::path Fixture(const std::string& name) { return testing_support::SourceDir() / "tests/fixtures/scenarios" / name; }

// Each run saves into a data folder of its own.
class GameScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* previous = std::getenv("GAME_DATA_DIR")) previous_ = previous;
        ::setenv("GAME_DATA_DIR", dir_.path().c_str(), 1);
    }
    void TearDown() override {
        if (previous_) ::setenv("GAME_DATA_DIR", previous_->c_str(), 1);
        else ::unsetenv("GAME_DATA_DIR");
    }

    struct Outcome {
        int status = -1;
        std::vector<json> lines;
        std::string err;
    };

    static Outcome Run(const fs::path& scenario) {
        const auto run = testing_support::RunProgram({GameBinary().string(), "--headless", "--scenario", scenario.string()});
        Outcome outcome{run.status, {}, run.err};
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) outcome.lines.push_back(json::parse(line));
        return outcome;
    }

    static bool Has(const json& list, const std::string& value) {
        for (const auto& item : list)
            if (item == value) return true;
        return false;
    }

    testing_support::TempDir dir_;
    std::optional<std::string> previous_;
};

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

    const auto save = testing_support::RunProgram({SaveTool().string(), "dump", (dir_.path() / "GameData.gd").string()});
    ASSERT_EQ(save.status, 0) << save.err;
    const json user = json::parse(save.out)["user"];
    EXPECT_EQ(user["coin"], coins);
    EXPECT_EQ(user["totalWin"], 1);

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
    ::testing::Values(FailingStep{"missing_button.txt", 5, 7, "no button \"CLAIM\" (buttons: "},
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
