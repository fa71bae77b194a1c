// Runs the real game binary on the scenarios of the menus around the songs: the daily login, the
// character shop and the settings.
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
// The daily calendar keeps its days in the preferences and pays into the save.
class DailyLoginScenarioTest : public GameScenarioTest {
protected:
    // The message must match as a whole; where a test needs only part of a text, it searches the
    // toasts itself.
    static bool Told(const json& dump, const std::string& message) {
        for (const json& toast : dump["toasts"])
            if (toast["message"] == message) return true;
        return false;
    }
};

// A single run spans two days. The first two dumps belong to day one, a claim and a second visit
// that pays nothing; the next two belong to day two, before and after its claim.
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
    // Day two adds 150 to the 100 of day one. Both the dump and the save are compared, as the
    // reward must also reach the disk.
    EXPECT_EQ(run.lines[3]["coins"], 250);
    EXPECT_EQ(SaveOf(dir_.path())["user"]["coin"], 250);
    const json stored = StoredInts();
    // Both claimed days hold the same 2, so this number is not the day's own. Changing how a claim
    // is stored would break these checks and also the reading of preferences already written.
    EXPECT_EQ(stored["Day 1"], 2) << stored.dump();
    EXPECT_EQ(stored["Day 2"], 2);
    EXPECT_EQ(stored["lastClaimIndex"], 2);
}

TEST_F(DailyLoginScenarioTest, AWatchedAdvertDoublesTheDay) {
    const Outcome run = Run(Fixture("daily_doubled.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    // The doubled claim takes the place of the plain one: twice 100 is 200, where paying both
    // would give 300.
    EXPECT_EQ(run.lines[0]["coins"], 200) << run.lines[0].dump();
    EXPECT_EQ(SaveOf(dir_.path())["user"]["coin"], 200);
}

TEST_F(DailyLoginScenarioTest, NoAdvertPaysNothingAndLeavesTheDayClaimable) {
    const Outcome run = Run(Fixture("daily_doubled_nofill.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    const json& refused = run.lines[0];
    EXPECT_EQ(refused["coins"], 0);
    // A successful claim closes the popup, so finding it open, with the doubling button still
    // offered, shows that the failed advert did not use up the day.
    EXPECT_TRUE(Has(refused["screens"], "PopupDailyLogin")) << refused.dump();
    EXPECT_TRUE(Has(refused["buttons"], "X2 VALUE")) << refused.dump();
    bool told = false;
    // Only part of the wording is matched, so the rest of the message may change without breaking
    // the test.
    for (const json& toast : refused["toasts"])
        told = told || toast["message"].get<std::string>().find("not ready") != std::string::npos;
    EXPECT_TRUE(told) << refused["toasts"].dump();
    // Exactly 100, not 200: the failed attempt must not leave a doubling behind for the plain
    // claim that follows it.
    EXPECT_EQ(run.lines[1]["coins"], 100) << "the plain claim still pays the day";
}


// The character shop unlocks and chooses skins into the save's character lists.
class ShopScenarioTest : public GameScenarioTest {
protected:
    // Has to be called before Run, because the game loads the balance when it starts.
    void SeedCoins(int coins) const { Seed({{"user", {{"coin", coins}}}}); }
    // Returns a pointer into save, or null when the list has no such skin. The save must therefore
    // be kept in a variable for as long as the pointer is followed.
    static const json* Skin(const json& save, const std::string& id) {
        for (const json& skin : save["boy_characters"])
            if (skin["id"] == id) return &skin;
        return nullptr;
    }
    // The comparison gives a bool that is added as 0 or 1, so the result is the number of unlocked
    // skins. Locked skins may be in the list too, which is why its size would not do.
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

// The dumps follow the adverts one by one: 1/3, then 2/3, and the third brings the reward popup in
// place of a 3/3 button. The fourth dump is taken after the popup and the shop are closed.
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
    // The progress is kept after the unlock, at the full three adverts, and is not reset to zero.
    EXPECT_EQ((*street)["unlockPay"], 3);
    // Wearing the new skin must take the selection from the old one, or the save would hold two
    // selected skins.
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
    // A skin gets its entry in the save once there is something to keep, so null is the expected
    // answer here. The save is a temporary, which is enough because the pointer is compared and
    // not followed.
    EXPECT_EQ(Skin(SaveOf(dir_.path()), "boyfriend-Street"), nullptr) << "no progress to save";
}

// The balance is exactly the price, so the purchase has to succeed at the limit and leave 0. Which
// skin is granted is left to chance, so the test recognises it by its effects: one more owned and
// Classic no longer selected.
TEST_F(ShopScenarioTest, TheRandomSkinTakesItsPriceAndGrantsOneSkinThatIsWorn) {
    SeedCoins(1000);
    const Outcome run = Run(Fixture("shop_random_skin.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_TRUE(Has(run.lines[0]["screens"], "PopupReward")) << run.lines[0].dump();
    EXPECT_EQ(run.lines[0]["coins"], 0);
    const json save = SaveOf(dir_.path());
    EXPECT_EQ(save["user"]["coin"], 0);
    // The skin owned from the start and the granted one make two. A draw that landed on the owned
    // skin would leave one.
    EXPECT_EQ(Owned(save), 2) << save["boy_characters"].dump();
    EXPECT_EQ((*Skin(save, "boyfriend-Classic"))["isSelected"], false) << "the granted skin is worn";
}

TEST_F(ShopScenarioTest, TheRandomSkinWithTooFewCoinsTakesAndGrantsNothing) {
    // One coin short of the price, the other side of the limit tested above.
    SeedCoins(999);
    const Outcome run = Run(Fixture("shop_random_skin_poor.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_TRUE(Told(run.lines[0], "Not enought coin!")) << run.lines[0]["toasts"].dump();
    EXPECT_FALSE(Has(run.lines[0]["screens"], "PopupReward"));
    const json save = SaveOf(dir_.path());
    EXPECT_EQ(save["user"]["coin"], 999);
    // The skin owned from the start is the only one, so the refusal granted nothing while it left
    // the coins alone.
    EXPECT_EQ(Owned(save), 1);
}

TEST_F(ShopScenarioTest, ASkinBoughtOnItsCardIsWornAndAnOwnedOneIsChosenBack) {
    // Enough for the card priced 1500 with 100 left over, so the remaining balance shows that the
    // price was taken once and that choosing an owned skin is free.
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
    // Neon stays unlocked but is no longer selected: choosing Classic again moves the selection
    // and does not give up the purchase.
    EXPECT_EQ((*neon)["isSelected"], false);
    EXPECT_EQ((*Skin(save, "boyfriend-Classic"))["isSelected"], true);
}


// The settings popup and the debug panel hidden behind its version text.
class SettingsScenarioTest : public GameScenarioTest {
protected:
    // Counts the entries equal to value. A plain membership test could not tell one PLAY button
    // from three.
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
    // Nine taps and then the tenth are dumped separately to fix the threshold from both sides; a
    // panel that opened earlier would fail here.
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
    // The menu shows three cards, so three PLAY buttons and no UNLOCK AD leave none of them
    // locked. Songs not on screen are covered by the save below.
    EXPECT_EQ(Count(closed["buttons"], "PLAY"), 3) << "every card can be played: " << closed.dump();
    EXPECT_FALSE(Has(closed["buttons"], "UNLOCK AD")) << closed.dump();

    const json save = SaveOf(dir_.path());
    for (const json& scene : save["scenes"]) EXPECT_EQ(scene["isUnlocked"], true) << scene.dump();
    const json stored = StoredInts();
    EXPECT_EQ(stored["DebugMode"], 1) << "debug mode is kept for the next start: " << stored.dump();
}


TEST_F(SettingsScenarioTest, TheMusicAndCameraTogglesArePressedAndKept) {
    const Outcome run = Run(Fixture("settings_toggles.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_TRUE(Has(run.lines[0]["buttons"], "CAMERA MOVES")) << run.lines[0].dump();
    const json stored = StoredInts();
    // The two toggles end at opposite values, 0 for the music and 1 for the camera, so a game that
    // wrote one fixed value for both would fail.
    EXPECT_EQ(stored["Music"], 0) << stored.dump();
    EXPECT_EQ(stored["Camera Moving"], 1) << "the battle camera reads it when a song starts: " << stored.dump();
}

// The settings' shooter mode makes the next battle the shooter's: only the aim can hit its notes.
TEST_F(SettingsScenarioTest, TheShooterModePlaysTheNextSongByAiming) {
    // This scenario takes pictures, and the last check looks for them in the run folder, so it
    // goes through InRunFolder and not Fixture.
    const Outcome run = Run(InRunFolder("shooter_mode.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_TRUE(Has(run.lines[0]["buttons"], "SHOOTER MODE")) << run.lines[0].dump();
    EXPECT_EQ(StoredInts()["Shooter Mode"], 1);
    const json& result = run.lines[1]["lastResult"];
    ASSERT_TRUE(result.is_object()) << run.lines[1].dump();
    EXPECT_GT(result["player"]["hitNotes"], 0) << result.dump();
    // Both counts are needed: hits show that aiming works, and misses show that notes are not
    // simply hit for the player. If the aim covered every lane, this count would be 0.
    EXPECT_GT(result["player"]["missedHits"], 0) << "the lanes away from the aim are missed: " << result.dump();
    for (const char* shot : {"settings.png", "aiming.png", "dragged.png"}) EXPECT_TRUE(fs::exists(dir_.path() / shot)) << shot;
}

}  // namespace
