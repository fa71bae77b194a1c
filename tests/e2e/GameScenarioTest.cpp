// Runs the real game binary on the scenario files, as a user or CI would, and reads the JSON it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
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

fs::path BuiltAssets() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets"; }

json SaveOf(const fs::path& dataDir) {
    const auto save = testing_support::RunProgram({SaveTool().string(), "dump", (dataDir / "GameData.gd").string()});
    EXPECT_EQ(save.status, 0) << save.err;
    return save.status == 0 ? json::parse(save.out) : json::object();
}

const json* SceneNamed(const json& save, const std::string& id) {
    for (const json& scene : save["scenes"])
        if (scene["id"] == id) return &scene;
    return nullptr;
}

// Sets an environment variable for a scope and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value) : name_(std::move(name)) {
        if (const char* previous = std::getenv(name_.c_str())) previous_ = previous;
        ::setenv(name_.c_str(), value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (previous_) ::setenv(name_.c_str(), previous_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Each run saves into a data folder of its own.
class GameScenarioTest : public ::testing::Test {
protected:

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
    ScopedVariable dataFolder_{"GAME_DATA_DIR", dir_.path().string()};
    // Steps click by the English labels, whatever the desktop's language.
    ScopedVariable locale_{"LC_ALL", "C"};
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

// The daily calendar keeps its days in the preferences and pays into the save.
class DailyLoginScenarioTest : public GameScenarioTest {
protected:
    json StoredInts() const {
        return json::parse(testing_support::ReadFile(dir_.path() / "preferences.json"))["ints"];
    }
    static bool Told(const json& dump, const std::string& message) {
        for (const json& toast : dump["toasts"])
            if (toast["message"] == message) return true;
        return false;
    }
};

TEST_F(DailyLoginScenarioTest, DayOneOnTheFirstLaunchOnceADayThenDayTwo) {
    const Outcome run = Run(Fixture("daily_login.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 5u);
    EXPECT_EQ(run.lines[0]["coins"], 100) << run.lines[0].dump();
    EXPECT_FALSE(Has(run.lines[0]["screens"], "PopupDailyLogin")) << "a claim closes the popup";

    const json& again = run.lines[1];
    EXPECT_TRUE(Told(again, "See you tomorrow and claim!")) << again["toasts"].dump();
    EXPECT_EQ(again["coins"], 100);
    EXPECT_FALSE(Has(again["buttons"], "X2 VALUE")) << again.dump();

    EXPECT_TRUE(Has(run.lines[2]["buttons"], "DAY 2")) << "day 2 can be tapped: " << run.lines[2].dump();
    EXPECT_TRUE(Has(run.lines[2]["buttons"], "X2 VALUE"));
    EXPECT_EQ(run.lines[3]["coins"], 250);
    EXPECT_EQ(SaveOf(dir_.path())["user"]["coin"], 250);
    const json stored = StoredInts();
    EXPECT_EQ(stored["Day 1"], 2) << stored.dump();
    EXPECT_EQ(stored["Day 2"], 2);
    EXPECT_EQ(stored["lastClaimIndex"], 2);
}

TEST_F(DailyLoginScenarioTest, AWatchedAdvertDoublesTheDay) {
    const Outcome run = Run(Fixture("daily_doubled.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0]["coins"], 200) << run.lines[0].dump();
    EXPECT_EQ(SaveOf(dir_.path())["user"]["coin"], 200);
}

TEST_F(DailyLoginScenarioTest, NoAdvertPaysNothingAndLeavesTheDayClaimable) {
    const Outcome run = Run(Fixture("daily_doubled_nofill.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    const json& refused = run.lines[0];
    EXPECT_EQ(refused["coins"], 0);
    EXPECT_TRUE(Has(refused["screens"], "PopupDailyLogin")) << refused.dump();
    EXPECT_TRUE(Has(refused["buttons"], "X2 VALUE")) << refused.dump();
    bool told = false;
    for (const json& toast : refused["toasts"])
        told = told || toast["message"].get<std::string>().find("not ready") != std::string::npos;
    EXPECT_TRUE(told) << refused["toasts"].dump();
    EXPECT_EQ(run.lines[1]["coins"], 100) << "the plain claim still pays the day";
}


// The character shop unlocks and chooses skins into the save's character lists.
class ShopScenarioTest : public GameScenarioTest {
protected:
    void SeedCoins(int coins) const {
        testing_support::WriteFile(dir_.path() / "seed.json", json{{"user", {{"coin", coins}}}}.dump());
        const auto seeded = testing_support::RunProgram(
            {SaveTool().string(), "build", (dir_.path() / "seed.json").string(), (dir_.path() / "GameData.gd").string()});
        ASSERT_EQ(seeded.status, 0) << seeded.err;
    }
    static const json* Skin(const json& save, const std::string& id) {
        for (const json& skin : save["boy_characters"])
            if (skin["id"] == id) return &skin;
        return nullptr;
    }
    static int Owned(const json& save) {
        int owned = 0;
        for (const json& skin : save["boy_characters"]) owned += skin["isUnlocked"] == true;
        return owned;
    }
    static bool Told(const json& dump, const std::string& message) {
        for (const json& toast : dump["toasts"])
            if (toast["message"] == message) return true;
        return false;
    }
};

TEST_F(ShopScenarioTest, ThreeAdvertsUnlockASkinOneAtATimeAndItIsWorn) {
    const Outcome run = Run(Fixture("shop_unlock_by_adverts.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 5u);
    EXPECT_EQ(run.lines[0]["state"], "InShop");
    EXPECT_TRUE(Has(run.lines[0]["buttons"], "1/3")) << run.lines[0].dump();
    EXPECT_TRUE(Has(run.lines[1]["buttons"], "2/3")) << run.lines[1].dump();
    EXPECT_TRUE(Has(run.lines[2]["screens"], "PopupReward")) << run.lines[2].dump();
    EXPECT_TRUE(Has(run.lines[3]["buttons"], "SHOP")) << "closed, the menu is back: " << run.lines[3].dump();
    EXPECT_EQ(run.lines[3]["state"], "Idle");

    const json save = SaveOf(dir_.path());
    const json* street = Skin(save, "boyfriend-Street");
    ASSERT_NE(street, nullptr) << save["boy_characters"].dump();
    EXPECT_EQ((*street)["isUnlocked"], true);
    EXPECT_EQ((*street)["isSelected"], true);
    EXPECT_EQ((*street)["unlockPay"], 3);
    EXPECT_EQ((*Skin(save, "boyfriend-Classic"))["isSelected"], false);
}

TEST_F(ShopScenarioTest, NoAdvertToShowCountsNothing) {
    const Outcome run = Run(Fixture("shop_advert_nofill.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_TRUE(Has(run.lines[0]["buttons"], "0/3")) << run.lines[0].dump();
    bool told = false;
    for (const json& toast : run.lines[0]["toasts"])
        told = told || toast["message"].get<std::string>().find("not ready") != std::string::npos;
    EXPECT_TRUE(told) << run.lines[0]["toasts"].dump();
    EXPECT_EQ(Skin(SaveOf(dir_.path()), "boyfriend-Street"), nullptr) << "no progress to save";
}

TEST_F(ShopScenarioTest, TheRandomSkinTakesItsPriceAndGrantsOneSkinThatIsWorn) {
    SeedCoins(1000);
    const Outcome run = Run(Fixture("shop_random_skin.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_TRUE(Has(run.lines[0]["screens"], "PopupReward")) << run.lines[0].dump();
    EXPECT_EQ(run.lines[0]["coins"], 0);
    const json save = SaveOf(dir_.path());
    EXPECT_EQ(save["user"]["coin"], 0);
    EXPECT_EQ(Owned(save), 2) << save["boy_characters"].dump();
    EXPECT_EQ((*Skin(save, "boyfriend-Classic"))["isSelected"], false) << "the granted skin is worn";
}

TEST_F(ShopScenarioTest, TheRandomSkinWithTooFewCoinsTakesAndGrantsNothing) {
    SeedCoins(999);
    const Outcome run = Run(Fixture("shop_random_skin_poor.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_TRUE(Told(run.lines[0], "Not enought coin!")) << run.lines[0]["toasts"].dump();
    EXPECT_FALSE(Has(run.lines[0]["screens"], "PopupReward"));
    const json save = SaveOf(dir_.path());
    EXPECT_EQ(save["user"]["coin"], 999);
    EXPECT_EQ(Owned(save), 1);
}

TEST_F(ShopScenarioTest, ASkinBoughtOnItsCardIsWornAndAnOwnedOneIsChosenBack) {
    SeedCoins(1600);
    const Outcome run = Run(Fixture("shop_choose_skin.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0]["coins"], 100);
    EXPECT_FALSE(Has(run.lines[0]["buttons"], "1500")) << "owned, its price is gone: " << run.lines[0].dump();
    const json save = SaveOf(dir_.path());
    EXPECT_EQ(save["user"]["coin"], 100);
    const json* neon = Skin(save, "boyfriend-Neon");
    ASSERT_NE(neon, nullptr);
    EXPECT_EQ((*neon)["isUnlocked"], true);
    EXPECT_EQ((*neon)["isSelected"], false);
    EXPECT_EQ((*Skin(save, "boyfriend-Classic"))["isSelected"], true);
}


// The settings popup and the debug panel hidden behind its version text.
class SettingsScenarioTest : public GameScenarioTest {
protected:
    static int Count(const json& list, const std::string& value) {
        return static_cast<int>(std::count(list.begin(), list.end(), value));
    }
};

TEST_F(SettingsScenarioTest, TenTapsOnTheVersionOpenTheDebugPanelWhoseUnlockAllMakesEverySongPlayable) {
    const Outcome run = Run(Fixture("settings_debug_unlock_all.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 5u);
    const json& opened = run.lines[0];
    EXPECT_TRUE(Has(opened["screens"], "PopupSettings")) << opened.dump();
    EXPECT_TRUE(Has(opened["buttons"], "ver 1.0 build 100000")) << opened.dump();
    EXPECT_FALSE(Has(opened["buttons"], "UNLOCK ALL")) << "hidden until debug mode";
    EXPECT_FALSE(Has(run.lines[1]["buttons"], "UNLOCK ALL")) << "nine taps open nothing: " << run.lines[1].dump();

    const json& debug = run.lines[2];
    EXPECT_TRUE(Has(debug["buttons"], "UNLOCK ALL")) << debug.dump();
    EXPECT_TRUE(Has(debug["buttons"], "AUTO PLAY OFF")) << debug.dump();
    bool told = false;
    for (const json& toast : debug["toasts"]) told = told || toast["message"] == "Debug mode is show!";
    EXPECT_TRUE(told) << debug["toasts"].dump();

    const json& closed = run.lines[3];
    EXPECT_FALSE(Has(closed["screens"], "PopupSettings")) << "Escape closes it: " << closed.dump();
    EXPECT_TRUE(Has(closed["screens"], "UIMainScreen"));
    EXPECT_EQ(Count(closed["buttons"], "PLAY"), 3) << "every card can be played: " << closed.dump();
    EXPECT_FALSE(Has(closed["buttons"], "UNLOCK AD")) << closed.dump();

    const json save = SaveOf(dir_.path());
    for (const json& scene : save["scenes"]) EXPECT_EQ(scene["isUnlocked"], true) << scene.dump();
    const json stored = json::parse(testing_support::ReadFile(dir_.path() / "preferences.json"))["ints"];
    EXPECT_EQ(stored["DebugMode"], 1) << "debug mode is kept for the next start: " << stored.dump();
}

}  // namespace
