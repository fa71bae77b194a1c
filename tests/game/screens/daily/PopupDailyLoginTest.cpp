// The daily calendar as the game builds it, on a clock the test sets: when a claim opens, what it
// pays and stores, the doubled claim by advert or VIP, the end of the calendar, clocks set back.
#include "game/screens/daily/PopupDailyLogin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameStateManager.h"
#include "game/screens/daily/DailyLoginBuilder.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "game/ui/ToastBuilder.h"
#include "tests/game/data/DataManagerFixture.h"
#include "tests/game/support/UiState.h"

namespace {

using engine::DateTime;
using engine::Preferences;
using game::AdEvent;
using game::PopupDailyLogin;
using game::RewardStatus;

// Runs the daily calendar popup, made by the game's own builder, against stored preferences, a
// loaded user and a clock the test can move. The constructor prepares what the popup leans on:
// tweens, game states, loaded data and toasts. Build then makes the popup and its menu button and
// points the popup at clock_. A test changes clock_, refills the popup or steps frames, claims,
// and compares coins, stored day statuses and labels. The advert hook is static and outlives a
// test, so the destructor puts the default back.
class PopupDailyLoginTest : public testing_support::DataManagerTest {
    // Declared first, so it is constructed before the other members here and destroyed after them.
    testing_support::ForgottenState<testing_support::ForgetUiState> forgottenUi_;

protected:
    PopupDailyLoginTest() {
        // tweens_ moves forward inside the frame loop, so app().Step(n) also plays n frames of
        // animation and delayed showing. Without this hook the fixture's tween manager would stand
        // still.
        app().AddFrameHook(engine::FramePhase::Tweens, [this] {
            tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        engine::GameObject::Create("GameStateManager").AddComponent<game::GameStateManager>();
        CreateManager();
        game::DataManager::Load();
        game::ToastBuilder::Build(engine::GameObject::Create("Toasts").transform());
    }
    // AdvertsEndWith installs a lambda holding this, and one test installs one holding a reference
    // to a local. Left in the static hook, either would dangle once the test is over.
    ~PopupDailyLoginTest() override {
        game::MainScreenAdverts::showVideoReward = game::MainScreenAdverts::DefaultReward();
    }

    // The popup and its menu button, reading the test's clock.
    PopupDailyLogin& Build() {
        PopupDailyLogin& popup = game::DailyLoginBuilder::Build(engine::GameObject::Create("Menu").transform());
        // The lambda reads clock_ at the moment of each call, so assigning clock_ later is enough
        // to move the popup's time. It has to be set before the frame below, or the calendar would
        // first be filled from another clock.
        popup.now = [this] { return clock_; };
        notice_ = game::DailyLoginBuilder::BuildButton(engine::GameObject::Create("Main"), popup, {}).transform().Find("Notice");
        app().Step();
        return popup;
    }
    // Reads the stored status and not what the popup displays. Days count from 1 here while
    // popup.list counts from 0, so Day(2) belongs to list[1].
    static RewardStatus Day(int number) {
        return static_cast<RewardStatus>(Preferences::GetInt("Day " + std::to_string(number)));
    }
    // Writes progress straight into the preferences, so call it before Build. The index counts
    // claimed days: with 6 stored, the popup offers day 7.
    static void ClaimedUpTo(int days, DateTime lastClaim) {
        for (int day = 1; day <= days; ++day) Preferences::SetInt("Day " + std::to_string(day), 2);
        Preferences::SetInt("lastClaimIndex", days);
        Preferences::SetString("lastClaimTime", lastClaim.ToString());
    }
    // Every rewarded advert ends with this result, after noting what was asked.
    void AdvertsEndWith(AdEvent result) {
        // The hook calls done before it returns, so the outcome is already in place when
        // ClaimXValue comes back and no frames need stepping.
        game::MainScreenAdverts::showVideoReward = [this, result](game::AdsCallback done, const std::string& placement,
                                                                  const std::string& item) {
            requests_.push_back(placement + " " + item);
            done(result, game::AdType::Reward);
        };
    }
    // The empty optional keeps "no toast yet" apart from a toast with an empty message, and avoids
    // calling back() on an empty history.
    std::optional<std::string> LastToast() const {
        if (game::UIToast::history.empty()) return std::nullopt;
        return game::UIToast::history.back().message;
    }

    // Noon on 1 March: a claim now is stored as 07:00 that day, and the next one opens after 07:00
    // on 2 March, 19 hours away.
    DateTime clock_{2026, 3, 1, 12, 0, 0};
    engine::Transform* notice_ = nullptr;
    std::vector<std::string> requests_;
    engine::TweenManager tweens_;
};

TEST_F(PopupDailyLoginTest, AFirstRunClaimsDayOneAtOnceAndStoresAndSavesIt) {
    PopupDailyLogin& popup = Build();
    ASSERT_TRUE(popup.IsCanClaim()) << "1999-01-01 is long past";
    ASSERT_TRUE(popup.current);
    EXPECT_EQ(popup.current->data.name, "Day 1");
    EXPECT_EQ(popup.current->title->text(), "DAY 1");

    popup.Claim();
    EXPECT_EQ(User().totalCoin(), 100);
    EXPECT_EQ(Day(1), RewardStatus::IsClaimed);
    // The stored time is 07:00 of the claim's day and not the moment of the claim. The wait is
    // measured from there, which lets a late claim open again the next morning.
    EXPECT_EQ(Preferences::GetString("lastClaimTime"), DateTime(2026, 3, 1, 7, 0, 0).ToString());
    EXPECT_EQ(Preferences::GetInt("lastClaimIndex"), 1);
    EXPECT_EQ(popup.list[0]->rewardValue->text(), "CLAIMED");
    // Reads the save back from storage, so coins changed in memory alone would fail here.
    const auto saved = ReadSave();
    ASSERT_TRUE(saved && saved->user);
    EXPECT_EQ(saved->user->totalCoin(), 100) << "the coins are saved with the claim";

    // Claiming again the same day: refused with a word, nothing paid.
    popup.Claim();
    EXPECT_EQ(LastToast(), "See you tomorrow and claim!");
    EXPECT_EQ(User().totalCoin(), 100);
    EXPECT_EQ(Day(2), RewardStatus::NotTime);
}

TEST_F(PopupDailyLoginTest, TheNextClaimOpensOnlyAfterSevenTheNextMorning) {
    struct Case {
        const char* what;
        DateTime claimedAt;
        DateTime triedAt;
        bool claimable;
    };
    // The wait is more than 24 hours from 07:00 on the day of the claim. 07:00:00 the next day is
    // exactly 24 hours and refused, one second more is accepted. A claim at 06:00 also counts from
    // 07:00, so 06:00 the next day is 23 hours and too early. A clock before the stored time gives
    // a negative span, which must not pass for a long one.
    const Case cases[] = {
        {"23:59, then 07:00:00 sharp", {2026, 3, 1, 23, 59, 0}, {2026, 3, 2, 7, 0, 0}, false},
        {"23:59, then 07:00:01", {2026, 3, 1, 23, 59, 0}, {2026, 3, 2, 7, 0, 1}, true},
        {"06:00, then 24 h later", {2026, 3, 1, 6, 0, 0}, {2026, 3, 2, 6, 0, 0}, false},
        {"06:00, then 25 h later", {2026, 3, 1, 6, 0, 0}, {2026, 3, 2, 7, 0, 1}, true},
        {"12:00, then the clock set back two days", {2026, 3, 1, 12, 0, 0}, {2026, 2, 27, 12, 0, 0}, false},
        {"12:00, then the clock set back an hour", {2026, 3, 1, 12, 0, 0}, {2026, 3, 1, 11, 0, 0}, false},
        {"12:00, then a week without a claim", {2026, 3, 1, 12, 0, 0}, {2026, 3, 8, 12, 0, 0}, true},
    };
    PopupDailyLogin& popup = Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears day statuses, index and claim time so that one popup can serve all the cases.
        // FillData must follow, since the popup still holds the previous case's state.
        Preferences::DeleteAll();
        User().set_totalCoin(0);
        clock_ = c.claimedAt;
        popup.FillData();
        popup.Claim();
        ASSERT_EQ(User().totalCoin(), 100) << "day 1 paid";
        // Back to zero so the second claim is measured alone: day 2 pays 150, where the running
        // total would be 250.
        User().set_totalCoin(0);

        clock_ = c.triedAt;
        popup.FillData();
        EXPECT_EQ(popup.IsCanClaim(), c.claimable);
        EXPECT_EQ(Day(2), c.claimable ? RewardStatus::CanClaim : RewardStatus::NotTime)
            << "the next day waits however many days pass";
        popup.Claim();
        EXPECT_EQ(User().totalCoin(), c.claimable ? 150 : 0);
        // "--" when nothing waits, else the label's one leading minus and a time left.
        const std::string& left = popup.nextClaimCountDown->status();
        EXPECT_TRUE(left == "--" || left.find('-', 1) == std::string::npos) << left;
    }
}

// The clock goes back a day after a claim. February 2026 has 28 days, so the wait is 24 hours to 1
// March noon plus 19 more; the label shows 43 hours without splitting off a day. Having a status
// of claimed for day 1 and a time before the stored claim, the popup must refuse both kinds of
// claim.
TEST_F(PopupDailyLoginTest, AClockSetBackShowsTheWholeWaitAndNeverPaysTwice) {
    PopupDailyLogin& popup = Build();
    popup.Claim();
    clock_ = DateTime(2026, 2, 28, 12, 0, 0);
    popup.FillData();
    EXPECT_EQ(popup.nextClaimCountDown->status(), "-43:00:00") << "from 28 Feb 12:00 to 2 Mar 07:00";
    EXPECT_TRUE(popup.nextClaim->activeSelf());
    popup.Claim();
    popup.ClaimXValue(2);
    EXPECT_EQ(User().totalCoin(), 100);
    EXPECT_TRUE(requests_.empty());
}

TEST_F(PopupDailyLoginTest, TheNoticeFollowsTheDayTurningWhileTheGameRuns) {
    PopupDailyLogin& popup = Build();
    popup.Claim();
    app().Step(120);
    EXPECT_FALSE(notice_->gameObject().activeSelf());
    EXPECT_EQ(popup.nextClaimCountDown->status(), "-19:00:00");

    clock_ = DateTime(2026, 3, 2, 7, 0, 1);
    // At 60 frames a second, the first 60 cover the wait for the next redraw and the other 100
    // cover the 1.5 second delay, which takes 90. FillData is not called: the running popup has to
    // notice the new day by itself.
    app().Step(60 + 100);
    EXPECT_TRUE(notice_->gameObject().activeSelf()) << "redrawn within a second, shown 1.5 s later";
    EXPECT_EQ(Day(2), RewardStatus::CanClaim);
    EXPECT_FALSE(popup.nextClaim->activeSelf());

    // 20:00 on 1 March lies before the opening at 07:00 on 2 March, so the day already stored as
    // claimable must be taken back. 70 frames are enough for one redraw.
    clock_ = DateTime(2026, 3, 1, 20, 0, 0);
    app().Step(70);
    EXPECT_FALSE(notice_->gameObject().activeSelf()) << "set back before the claim time, nothing waits";
    EXPECT_EQ(Day(2), RewardStatus::NotTime);
    // Selects day 2 directly in the list, past the claim button, so the refusal has to come from
    // the claim itself and not from a hidden button.
    popup.UIOnSelected(popup.list[1].get(), true);
    EXPECT_EQ(User().totalCoin(), 100) << "the day the clock took back cannot be claimed";
}

TEST_F(PopupDailyLoginTest, AfterTheLastDayTheCalendarStartsAgain) {
    // Six days are claimed, the last stored at 07:00 on 28 February. The clock stands 29 hours
    // later, so day 7 is open.
    ClaimedUpTo(6, DateTime(2026, 2, 28, 7, 0, 0));
    PopupDailyLogin& popup = Build();
    ASSERT_TRUE(popup.current);
    EXPECT_EQ(popup.current->data.name, "Day 7");
    popup.Claim();
    EXPECT_EQ(User().totalCoin(), 1000);
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(Day(day), RewardStatus::NotTime) << day;
    // The last claim stores -1 and not 7, and all seven statuses are cleared, so the next filling
    // starts from day 1. The claim time is kept, which is why day 1 still has to wait for the next
    // morning.
    EXPECT_EQ(Preferences::GetInt("lastClaimIndex"), -1);
    EXPECT_FALSE(popup.list[0]->button->interactable() && popup.IsCanClaim());
    EXPECT_EQ(popup.list[0]->rewardValue->text(), "100 COINS") << "the claimed look is gone";

    clock_ = DateTime(2026, 3, 2, 8, 0, 0);
    popup.FillData();
    EXPECT_EQ(popup.current->data.name, "Day 1");
    EXPECT_EQ(Day(1), RewardStatus::CanClaim);
}

TEST_F(PopupDailyLoginTest, TheDoubledClaimPaysOnlyForAWatchedAdvert) {
    struct Case {
        AdEvent result;
        int coins;
        RewardStatus day1;
    };
    // Day 1 is worth 100, so a watched advert pays 200. The other three results must leave the
    // coins at 0 and the day still claimable, so that the player can try again.
    const Case cases[] = {{AdEvent::ShowSuccess, 200, RewardStatus::IsClaimed},
                          {AdEvent::ShowFailed, 0, RewardStatus::CanClaim},
                          {AdEvent::ShowNotAvailable, 0, RewardStatus::CanClaim},
                          {AdEvent::Close, 0, RewardStatus::CanClaim}};
    PopupDailyLogin& popup = Build();
    EXPECT_EQ(popup.claimX2ButtonTitle->text(), "X2 VALUE");
    EXPECT_EQ(popup.claimX2ButtonSub->text(), "WATCH A VIDEO");
    EXPECT_TRUE(popup.claimX2ButtonIcon->activeSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        Preferences::DeleteAll();
        User().set_totalCoin(0);
        // Emptied for each case, because the check below expects exactly one request and not
        // merely a matching one.
        requests_.clear();
        popup.FillData();
        AdvertsEndWith(c.result);
        popup.ClaimXValue(2);
        EXPECT_EQ(requests_, std::vector<std::string>{"PopupDailyLogin daily_x2"});
        EXPECT_EQ(User().totalCoin(), c.coins);
        EXPECT_EQ(Day(1), c.day1);
        EXPECT_EQ(popup.list[0]->button->interactable(), c.day1 == RewardStatus::CanClaim)
            << "a day left claimable can be tapped again";
    }
}

TEST_F(PopupDailyLoginTest, AVipDoublesWithoutAnAdvert) {
    // Set before Build, so the first filling already shows the VIP label and hides the advert
    // icon.
    User().set_isVIP(true);
    PopupDailyLogin& popup = Build();
    EXPECT_EQ(popup.claimX2ButtonSub->text(), "VIP ACCESS");
    EXPECT_FALSE(popup.claimX2ButtonIcon->activeSelf());
    // A failing advert makes a wrong turn visible: if the VIP path asked for one, the request
    // would be noted and nothing would be paid.
    AdvertsEndWith(AdEvent::ShowFailed);
    popup.ClaimXValue(2);
    EXPECT_TRUE(requests_.empty());
    EXPECT_EQ(User().totalCoin(), 200);
}

TEST_F(PopupDailyLoginTest, AnAdvertEndingAfterAPlainClaimPaysNothingMore) {
    PopupDailyLogin& popup = Build();
    game::AdsCallback pending;
    // Keeps the callback instead of calling it, which leaves the advert open while the plain claim
    // goes through. The late success must then find the day already claimed; otherwise the total
    // would rise above 100.
    game::MainScreenAdverts::showVideoReward = [&pending](game::AdsCallback done, const std::string&,
                                                          const std::string&) { pending = std::move(done); };
    popup.ClaimXValue(2);
    // Stops the test here if no advert was asked for, since the call below needs a real callback.
    ASSERT_TRUE(pending);
    popup.Claim();
    pending(AdEvent::ShowSuccess, game::AdType::Reward);
    EXPECT_EQ(User().totalCoin(), 100);
    EXPECT_EQ(Day(2), RewardStatus::NotTime);
}

TEST_F(PopupDailyLoginTest, WithClaimScaleZeroTheDoubledClaimNeverShows) {
    PopupDailyLogin& popup = Build();
    popup.claimScale = 0;
    // Build has already filled the popup with the default scale, so it must be filled again for
    // the 0 to count. The 120 frames then outlast the 1.5 second delay.
    popup.FillData();
    app().Step(120);
    EXPECT_FALSE(popup.claimX2Button->gameObject().activeSelf());
    EXPECT_TRUE(popup.claimButton->gameObject().activeSelf()) << "the plain claim after 1.5 s";
    EXPECT_EQ(popup.status->text(), "Get your reward!");
}

// The bad text is stored before Build, so the popup meets it on its first filling. It falls back
// to the default of 1999, which leaves the claim open, and logs a warning.
TEST_F(PopupDailyLoginTest, AnUnreadableLastClaimTimeReadsAsTheDefault) {
    Preferences::SetString("lastClaimTime", "yesterday-ish");
    PopupDailyLogin& popup = Build();
    EXPECT_EQ(popup.lastClaimTime(), PopupDailyLogin::DefaultClaimTime());
    EXPECT_TRUE(popup.IsCanClaim());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "unreadable lastClaimTime"));
}

TEST_F(PopupDailyLoginTest, ShowingLeavesIdleAndHidingComesBack) {
    PopupDailyLogin& popup = Build();
    game::GameStateManager::Idle();
    popup.Show();
    app().Step(30);
    EXPECT_EQ(popup.anim->Status(), game::UIAnimStatus::IsShow);
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::None);
    // Closes through the button's own click event, so the builder's wiring is tested along with
    // the hiding. The game state must return from None to Idle.
    popup.closeButton->onClick().Invoke();
    app().Step(30);
    EXPECT_EQ(popup.anim->Status(), game::UIAnimStatus::IsHide);
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::Idle);
}

}  // namespace
