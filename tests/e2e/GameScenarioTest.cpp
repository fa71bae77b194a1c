// Runs the real game binary on the scenario files of the main paths, as a user or CI would, and reads
// the JSON it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/ScenarioFixture.h"
#include "tests/support/Subprocess.h"
#include "tests/support/TempDir.h"

namespace {

using namespace scenario_test;
// Drives the real game through scripted scenarios and compares the JSON lines it prints with what
// it leaves in the run folder: the save, the stored integers and the event log. A typical test
// prepares the start state, runs one fixture, and ends at once if the exit status or line count is
// off, because the later checks pick lines by position. Files are read after the process has
// ended, so they show what was really written. The helper classes change what the game starts
// from: an edited song catalogue, or a desktop without notifications. The parameterised suite near
// the end checks how a failing step is reported.
TEST_F(GameScenarioTest, AFirstLaunchOpensTheMenuWithNoCoinsBehindTheAppOpenAdvert) {
    WithAppOpenAdvert(true);
    const Outcome run = Run(Fixture("first_launch.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    const json& covered = run.lines[0];
    EXPECT_EQ(covered["advert"], "AppOpen") << covered.dump();
    EXPECT_FALSE(Has(covered["buttons"], "PLAY")) << "the advert takes every press";
    const json& dump = run.lines[1];
    EXPECT_TRUE(dump["advert"].is_null()) << dump.dump();
    EXPECT_EQ(dump["state"], "Idle");
    EXPECT_EQ(dump["coins"], 0);
    EXPECT_TRUE(Has(dump["screens"], "UIMainScreen")) << dump.dump();
    EXPECT_TRUE(Has(dump["buttons"], "PLAY")) << dump.dump();
    EXPECT_TRUE(dump["lastResult"].is_null()) << "no battle has ended";
    EXPECT_TRUE(dump["toasts"].is_array());
    // A dump has no ok key, which tells it apart from the closing line, where ok is the scenario's
    // verdict. The test is made with contains because operator[] on a const json needs the key to
    // exist.
    EXPECT_FALSE(dump.contains("ok"));
    EXPECT_EQ(run.lines[2]["ok"], true);
    EXPECT_TRUE(fs::exists(dir_.path() / "GameData.gd")) << "quitting saves";

    const std::string log = testing_support::ReadFile(dir_.path() / "analytics.jsonl");
    // Each name is searched for with its quotes, so a longer event name that merely contains it
    // does not count.
    for (const char* name : {"ad_appopen_showsuccess", "ad_appopen_close", "ad_impression"})
        EXPECT_NE(log.find(std::string("\"") + name + "\""), std::string::npos) << name;
}

TEST_F(GameScenarioTest, ComingBackToTheWindowBringsTheAppOpenAdvertOnceThePacingAllows) {
    WithAppOpenAdvert(true);
    const Outcome run = Run(Fixture("app_open_on_return.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 4u);
    // The three dumps are read in order: the launch advert, a return too soon for another, and a
    // return after the pacing has passed. Without the middle one, a game that showed an advert on
    // every return would pass as well.
    EXPECT_EQ(run.lines[0]["advert"], "AppOpen");
    EXPECT_TRUE(run.lines[1]["advert"].is_null()) << "the last advert closed less than the pacing ago";
    EXPECT_EQ(run.lines[2]["advert"], "AppOpen") << run.lines[2].dump();
    EXPECT_NE(testing_support::ReadFile(dir_.path() / "analytics.jsonl").find("app_pause"), std::string::npos);
}

TEST_F(GameScenarioTest, AWonSongsCoinsAreCreditedSavedAndFoundAfterARestart) {
    const Outcome run = Run(Fixture("won_song.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    const json& dump = run.lines[0];
    EXPECT_EQ(dump["state"], "Idle");
    // lastResult stays null until a battle ends, and reading a key of a null const json throws.
    // The assertion turns that into a readable failure with the whole dump.
    ASSERT_TRUE(dump["lastResult"].is_object()) << dump.dump();
    EXPECT_EQ(dump["lastResult"]["won"], true);
    const int coins = dump["coins"].get<int>();
    EXPECT_GT(coins, 0);
    // This holds only because the run starts with no coins: the dump gives the whole balance, the
    // result only what this song earned. With a seeded balance of 50 and a song worth 30, the two
    // would be 80 and 30.
    EXPECT_EQ(coins, dump["lastResult"]["coins"].get<int>()) << "the plain claim pays what the song earned";

    // The same coins are looked up in the save on disk, since a balance that is right in the dump
    // could still be lost when the game closes.
    const json save = SaveOf(dir_.path());
    const json& user = save["user"];
    EXPECT_EQ(user["coin"], coins);
    EXPECT_EQ(user["totalWin"], 1);
    // The first win is level 1, where the first beach song opens.
    bool toldUnlock = false;
    // Several toasts may be listed, so the loop accepts the message at any position, but the text
    // must match as a whole.
    for (const json& toast : dump["toasts"]) toldUnlock = toldUnlock || toast["message"] == "Coral Wave UNLOCKED!";
    EXPECT_TRUE(toldUnlock) << dump["toasts"].dump();
    const json* coralWave = SceneNamed(save, "sunset_beach_coral_wave");
    ASSERT_NE(coralWave, nullptr) << save["scenes"].dump();
    EXPECT_EQ((*coralWave)["isUnlocked"], true);

    // The event log holds the song's start, then its advert at the result, then its win.
    const std::vector<std::string> events = FirebaseEvents();
    // Gives the index of the first event with that name, or events.size() when there is none. A
    // missing name therefore sorts after everything, and the left side of a passing less-than is
    // known to be present: with 6 events a missing level_start gives 6, and 6 < 4 fails.
    const auto at = [&](const std::string& name) { return std::find(events.begin(), events.end(), name) - events.begin(); };
    // Made signed to match the iterator difference that at returns, so the comparisons do not mix
    // signed and unsigned values.
    const auto count = static_cast<std::ptrdiff_t>(events.size());
    ASSERT_LT(at("start_session"), count) << testing::PrintToString(events);
    EXPECT_LT(at("start_session"), at("level_start"));
    EXPECT_LT(at("level_start"), at("ad_inter_show")) << "the result asks for an interstitial";
    EXPECT_LT(at("ad_inter_show"), at("ad_inter_shownotavailable")) << "which does not fill";
    EXPECT_LT(at("level_start"), at("level_passed"));
    // Needed beside the order check above, which would also hold if level_passed were missing and
    // at returned the count.
    EXPECT_LT(at("level_passed"), count);

    // A second process starts on the folder the first one left, so the coins it shows can only
    // have come from the save. Only the first dump matters here, hence the looser check on the
    // lines.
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
    // Together with the lost lastResult this proves the retry: the result belongs to the song that
    // ended, the state to the one now running. A game still on the result screen would not be in
    // Play.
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
    // The offer must still be there after the failed attempt; the toast alone would not show that
    // the song stayed locked.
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
    // Must stay an assertion, because earned is the divisor below and dividing by zero is
    // undefined.
    ASSERT_GT(earned, 0);
    const int multiplied = run.lines[1]["coins"].get<int>();
    // The balance starts at 0, so after the claim it is the multiplied reward alone. A song worth
    // 120 that leaves 360 passes both checks: 360 % 120 is 0 and 360 / 120 is 3. The sector is not
    // fixed by the test, so it accepts every whole factor from 2 up.
    EXPECT_EQ(multiplied % earned, 0) << "the advert pays a whole multiple";
    EXPECT_GE(multiplied / earned, 2) << "every sector multiplies";

    const json& bought = run.lines[2];
    EXPECT_EQ(bought["song"], "Neon Rush") << "a bought song starts at once";
    // The song costs 500, and the exact difference also shows that starting it neither pays nor
    // charges anything more: 600 coins leave 100.
    EXPECT_EQ(bought["coins"], multiplied - 500);
    const json save = SaveOf(dir_.path());
    EXPECT_EQ(save["user"]["coin"], multiplied - 500);
    const json* neonRush = SceneNamed(save, "originals_neon_rush");
    ASSERT_NE(neonRush, nullptr) << save["scenes"].dump();
    EXPECT_EQ((*neonRush)["isUnlocked"], true);
}

// Two attempts at the same song in one run: the first advert is closed early and must leave the
// song locked, the second is watched and starts it. The first dump has to come before the second
// attempt, or the refusal could no longer be seen.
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

// The packaged resources for one scope, with the song catalogue edited.
class EditedCatalogue {
public:
    // Build fills the folder and returns its path, which becomes the value of GAME_ASSETS_DIR.
    // Create the object before calling Run and keep it alive until Run returns.
    explicit EditedCatalogue(const std::function<void(json& song)>& edit) : packaged_{"GAME_ASSETS_DIR", Build(assets_.path(), edit)} {}
    // A copy would be a second owner of the same folder and the same environment variable.
    EditedCatalogue(const EditedCatalogue&) = delete;
    EditedCatalogue& operator=(const EditedCatalogue&) = delete;

    // Midnight Drive in the third group, whose songs the new-song popup offers.
    static void MidnightDriveOffered(json& song) {
        if (song["id"] == "originals_midnight_drive") song["index"] = 201;
    }
    // No badges: the new-song popup has nothing to offer.
    static void NothingOffered(json& song) { song["songTag"] = "None"; }

private:
    // Mirrors the built assets with links and writes a single real file, the edited
    // data/songs.json. It is static and works on its arguments alone, as it runs while the object
    // is still being constructed.
    static std::string Build(const fs::path& assets, const std::function<void(json& song)>& edit) {
        // The data folder is left out because a link to it would lead the later write of
        // songs.json into the built assets themselves. canonical gives an absolute target; a
        // relative one would be resolved from the folder that holds the link, not from the working
        // directory.
        for (const auto& entry : fs::directory_iterator(BuiltAssets()))
            if (entry.path().filename() != "data") fs::create_symlink(fs::canonical(entry.path()), assets / entry.path().filename());
        fs::create_directory(assets / "data");
        // The same mirroring one level down. songs.json is skipped here too, since writing through
        // a link would change the file shared by all tests.
        for (const auto& entry : fs::directory_iterator(BuiltAssets() / "data"))
            if (entry.path().filename() != "songs.json")
                fs::create_symlink(fs::canonical(entry.path()), assets / "data" / entry.path().filename());
        json songs = json::parse(testing_support::ReadFile(BuiltAssets() / "data/songs.json"));
        // Songs are taken by non-const reference so that edit changes them inside the parsed
        // document, which is then written out whole.
        for (json& song : songs["songs"]) edit(song);
        testing_support::WriteFile(assets / "data/songs.json", songs.dump());
        return assets.string();
    }

    // Declared before packaged_ because members are constructed in this order, and Build needs the
    // folder's path while packaged_ is being initialised. Destruction runs the other way round, so
    // the folder outlives packaged_.
    testing_support::TempDir assets_;
    ScopedVariable packaged_;
};

TEST_F(GameScenarioTest, ASecondWinOffersANewSongToPlayForAnAdvert) {
    const EditedCatalogue catalogue(EditedCatalogue::MidnightDriveOffered);
    // One win is already on record, so the single song won in the scenario is the second. The seed
    // has to be in place before the game starts.
    Seed({{"user", {{"totalWin", 1}}}});

    const Outcome run = Run(Fixture("new_song_popup.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_TRUE(Has(run.lines[0]["screens"], "UIPanelNewSong")) << run.lines[0].dump();
    EXPECT_TRUE(Has(run.lines[0]["buttons"], "PLAY FREE (AD)")) << run.lines[0].dump();
    EXPECT_EQ(run.lines[1]["song"], "Midnight Drive") << run.lines[1].dump();
    EXPECT_EQ(run.lines[1]["difficulty"], "easy");
}

// The rating request on the return to the menu, and when it stays away.
class RateScenarioTest : public GameScenarioTest {
protected:
    // Compares whole names, unlike a text search, so an event is not counted for containing
    // another's name.
    static std::ptrdiff_t Count(const std::vector<std::string>& events, const std::string& name) {
        return std::count(events.begin(), events.end(), name);
    }
};

TEST_F(RateScenarioTest, TheSecondWonSongAsksForARatingAndLaterLeadsToTheFeedbackForm) {
    // The shipped catalogue offers a new song after the second win, which the request waits behind.
    const EditedCatalogue catalogue(EditedCatalogue::NothingOffered);
    // Nothing is seeded: both wins are played in this run, the first dump following the first and
    // the second dump the second.
    const Outcome run = Run(Fixture("rate_after_second_win.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 5u);
    EXPECT_FALSE(Has(run.lines[0]["screens"], "PopupRate")) << "not after the first win: " << run.lines[0].dump();
    EXPECT_TRUE(Has(run.lines[0]["buttons"], "PLAY"));

    const json& asked = run.lines[1];
    EXPECT_TRUE(Has(asked["buttons"], "RATE NOW")) << asked.dump();
    EXPECT_TRUE(Has(asked["buttons"], "LATER"));
    // The menu lies under the popup, and buttons that are covered are left out of the dump. PLAY
    // coming back in the fourth dump is thus the sign that the menu can be used again.
    EXPECT_FALSE(Has(asked["buttons"], "PLAY")) << "the request covers the menu: " << asked.dump();

    const json& feedback = run.lines[2];
    EXPECT_FALSE(Has(feedback["screens"], "PopupRate")) << feedback.dump();
    EXPECT_TRUE(Has(feedback["buttons"], "SEND")) << feedback.dump();
    const json& closed = run.lines[3];
    EXPECT_FALSE(Has(closed["screens"], "PopupFeedback")) << closed.dump();
    EXPECT_TRUE(Has(closed["buttons"], "PLAY")) << closed.dump();

    const json stored = StoredInts();
    EXPECT_EQ(stored["winToShow"], 4) << "declined, it comes again at the fourth win: " << stored.dump();
    EXPECT_FALSE(stored.contains("isRated"));
    const std::vector<std::string> events = FirebaseEvents();
    EXPECT_EQ(Count(events, "rate_close"), 1) << testing::PrintToString(events);
    // Together with the single rate_close, this shows that LATER is recorded as a refusal and not
    // also as a rating.
    EXPECT_EQ(Count(events, "rate_submit"), 0);
    EXPECT_EQ(Count(events, "feedback"), 0) << "nothing was typed";
}

TEST_F(RateScenarioTest, TheRequestNeitherCoversTheNewSongOfferNorFollowsIt) {
    const EditedCatalogue catalogue(EditedCatalogue::MidnightDriveOffered);
    Seed({{"user", {{"totalWin", 1}}}});
    const Outcome run = Run(Fixture("rate_waits_for_new_song.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    const json& offered = run.lines[0];
    EXPECT_TRUE(Has(offered["screens"], "UIPanelNewSong")) << offered.dump();
    EXPECT_FALSE(Has(offered["screens"], "PopupRate")) << offered.dump();
    EXPECT_TRUE(Has(offered["buttons"], "PLAY FREE (AD)")) << offered.dump();
    const json& closed = run.lines[1];
    EXPECT_FALSE(Has(closed["screens"], "UIPanelNewSong")) << closed.dump();
    EXPECT_FALSE(Has(closed["screens"], "PopupRate")) << "it waits for a later win: " << closed.dump();
    EXPECT_TRUE(Has(closed["buttons"], "PLAY")) << closed.dump();
    // An absent key means the request has not set its next win, in contrast to the 4 that
    // declining stores in the test above. Giving way to the offer must not use the request up.
    EXPECT_FALSE(StoredInts().contains("winToShow")) << "still due at the second win";
}

TEST_F(RateScenarioTest, AStartUpNeverAsksHoweverManySongsWereWon) {
    // Five wins are well past the second, at which the request is first due, so only the fact that
    // this is a start-up can keep it away.
    Seed({{"user", {{"totalWin", 5}, {"totalTimePlay", 3000}}}});
    const Outcome run = Run(Fixture("rate_not_at_start.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_FALSE(Has(run.lines[0]["screens"], "PopupRate")) << run.lines[0].dump();
    EXPECT_TRUE(Has(run.lines[0]["buttons"], "PLAY")) << run.lines[0].dump();
    EXPECT_FALSE(StoredInts().contains("winToShow"));
}

// The reminders while the window is away, with no notification service on the desktop.
class ReminderScenarioTest : public GameScenarioTest {
protected:
    // Keeps the order of the dump, so comparing the result with a list checks the order of
    // delivery as well as the ids.
    static std::vector<std::string> Ids(const json& dump) {
        std::vector<std::string> ids;
        for (const json& notification : dump["notifications"]) ids.push_back(notification["id"]);
        return ids;
    }
    // Counts without overlap, as each search resumes after the last match: "aa" is found twice in
    // "aaaa", at 0 and 2. The part must not be empty, or the search would never move on.
    static std::ptrdiff_t Count(const std::string& text, const std::string& part) {
        std::ptrdiff_t count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
        return count;
    }

    // The address names a socket that does not exist, so connecting to the session bus fails. As
    // fixture members, both variables are set before the test body launches the game.
    ScopedVariable noBus_{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/notification-test-bus"};
    ScopedVariable noDisplay_{"DISPLAY", nullptr};
};

TEST_F(ReminderScenarioTest, TheDueOnesAreDeliveredOnceWhileAwayAndTheRestCancelledOnReturn) {
    const Outcome run = Run(Fixture("reminders_in_background.txt"));
    ASSERT_EQ(run.status, 0) << "no service is no crash: " << run.err;
    ASSERT_EQ(run.lines.size(), 5u);
    EXPECT_TRUE(run.lines[0]["notifications"].empty()) << "none due yet: " << run.lines[0].dump();
    EXPECT_NE(run.err.find("Create Noti "), std::string::npos) << "planned on leaving";

    const std::vector<std::string> due = {"daily_reward", "comeback_evening"};
    // The dump lists what has been delivered, so the same two ids must stand in this dump and the
    // next two. A third id would mean a repeat or an early delivery, a missing one that the list
    // was cleared.
    EXPECT_EQ(Ids(run.lines[1]), due) << "earliest first: " << run.lines[1]["notifications"].dump();
    EXPECT_EQ(Ids(run.lines[2]), due) << "not twice";
    EXPECT_EQ(Ids(run.lines[3]), due) << "back in focus, the three-day one is cancelled";
    // One failed attempt is logged for each of the two due reminders. With no service to show
    // them, this log is the evidence that they were handed over.
    EXPECT_EQ(Count(run.err, "[Notification] not shown ("), 2) << run.err;
    for (const json& notification : run.lines[1]["notifications"]) {
        const std::string title = notification["title"];
        // The separator before the title and the line break after it anchor the match, so a title
        // that is only part of a longer one is not counted.
        EXPECT_EQ(Count(run.err, "): " + title + "\n"), 1) << "handed to the desktop once: " << title;
    }
    EXPECT_FALSE(fs::exists(dir_.path() / "notifications.json")) << "nothing is left planned";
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
    // Going home is seen in the state, taken from a dump made after YES was pressed.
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
    // The match stops at the colon, so the test does not depend on which answer the advert gave.
    EXPECT_NE(run.err.find("inter_pause_screen_mainorrestart: "), std::string::npos) << "the advert's answer is logged";
}

struct FailingStep {
    const char* scenario;
    int step;
    int line;
    // A fragment the message must contain, not the full text, so the list of buttons that follows
    // "(buttons: " can be left open.
    const char* error;
};

// Joins the fixture's Run and Fixture with GetParam, so one test body serves each FailingStep
// listed below.
class GameScenarioFails : public GameScenarioTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(GameScenarioFails, WithTheStepItsLineAndWhy) {
    const Outcome run = Run(Fixture(GetParam().scenario));
    // Status 1 is for a step that failed while running; a scenario refused before it runs ends
    // with 2, as the next test checks.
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
    // Empty output shows that the whole file is checked first: a game that read it step by step
    // could already have printed something before reaching the bad line.
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.err.find("bad_step.txt:2: until takes NAME [MS]"), std::string::npos) << run.err;
}

TEST_F(GameScenarioTest, ASingleBattlesOptionsAreRefusedWithAScenario) {
    // Calls the program directly in order to put --autoplay beside --scenario. The scenario itself
    // is a valid one, used by a test above, so the refusal can only come from the combination of
    // options.
    const auto run = testing_support::RunProgram(
        {GameBinary().string(), "--headless", "--scenario", Fixture("battle_dump.txt").string(), "--autoplay"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--autoplay plays a single battle and cannot be used with --scenario"), std::string::npos) << run.err;
}


}  // namespace
