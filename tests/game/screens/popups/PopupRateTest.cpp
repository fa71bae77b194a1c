// When the rating request is offered after a won song, what its answers store, and the feedback
// form it leads to.
#include "game/screens/popups/PopupRate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameStateManager.h"
#include "game/screens/popups/PopupFeedback.h"
#include "game/services/AnalyticsGateway.h"
#include "game/ui/ToastBuilder.h"
#include "tests/game/data/DataManagerFixture.h"
#include "tests/game/support/PopupsState.h"

namespace {

using engine::Preferences;
using game::GameState;
using game::PopupFeedback;
using game::PopupRate;
using game::UIAnimStatus;

// Keeps the events sent straight to the analytics service.
class DirectEvents : public game::AnalyticsGateway {
public:
    // Name and parameters are copied, so a test can read an event after the call that sent it has
    // ended.
    struct Event {
        std::string name;
        std::vector<game::AnalyticsParameter> parameters;
    };
    void LogEvent(const std::string&, const std::vector<game::AnalyticsParameter>&) override {}
    // The one call that is recorded. LogEvent above drops its events, so feedback sent by that
    // route would leave the list empty and fail the test.
    void LogEventDirectly(const std::string& name, const std::vector<game::AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void TrackAttributionEvent(const std::string&) override {}
    void TrackAppsFlyerEvent(const std::string&, const game::AttributionValues&) override {}
    void TrackAdRevenue(const game::AdRevenue&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}

    std::vector<Event> events;
};

// Puts together the rating and feedback popups by hand, with just the buttons, input field and
// animation these tests use. BackFromAWin sets the player's totals and the last game state, asks
// for the offer and lets a second pass; Answer then takes or declines it. What follows is read
// from the popups' animation status, the stored win threshold, the toasts and the recorded events.
// The analytics instance is static and is cleared in the destructor.
class PopupRateTest : public testing_support::DataManagerTest {
    testing_support::ForgottenState<testing_support::ForgetPopupsState> forgotten_;

protected:
    PopupRateTest() {
        app().AddFrameHook(engine::FramePhase::Tweens, [this] {
            tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        // Kept so that tests can set lastState, which decides whether the player is coming from a
        // won song.
        states_ = &engine::GameObject::Create("GameStateManager").AddComponent<game::GameStateManager>();
        CreateManager();
        game::DataManager::Load();
        game::ToastBuilder::Build(engine::GameObject::Create("Toasts").transform());
        rate_ = &Popup<PopupRate>("PopupRate");
        rate_->submitButton.Reset(&engine::GameObject::Create("Submit").AddComponent<engine::Button>());
        rate_->closeButton.Reset(&engine::GameObject::Create("Close").AddComponent<engine::Button>());
        feedback_ = &Popup<PopupFeedback>("PopupFeedback");
        feedback_->contentFeedback.Reset(&engine::GameObject::Create("Content").AddComponent<engine::InputField>());
        feedback_->submitFeedbackButton.Reset(&engine::GameObject::Create("Send").AddComponent<engine::Button>());
        game::AnalyticsGateway::instance = analytics_;
        // The buttons, fields and analytics are all in place before this first frame, so whatever
        // the popups do on starting finds them set.
        app().Step();
    }
    ~PopupRateTest() override { game::AnalyticsGateway::instance = nullptr; }

    // As the menu has them: the popup stays awake while its animated layer hides.
    template <class T>
    T& Popup(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& popup = object.AddComponent<T>();
        auto& anim = engine::GameObject::Create("Popup", object.transform()).AddComponent<game::UIAnimation>();
        anim.navigation = game::UIAnimation::NavigationType::Popup;
        // The animation sits on a child object, and the popup gets it by hand because no builder
        // is involved. RateShown and FeedbackShown read their status from it.
        popup.anim.Reset(&anim);
        return popup;
    }
    // The menu is back after a won song with these totals; a second later the offer has come or not.
    void BackFromAWin(int totalWin, std::int64_t secondsPlayed) {
        User().set_TotalWin(totalWin);
        User().set_TotalTimePlay(secondsPlayed);
        // The offer is made after a won song alone, so the state must be set before CheckToShow
        // runs.
        states_->lastState = GameState::Complete;
        PopupRate::CheckToShow();
        app().Step(60);
    }
    bool RateShown() const { return rate_->anim->Status() == UIAnimStatus::IsShow; }
    bool FeedbackShown() const { return feedback_->anim->Status() == UIAnimStatus::IsShow; }
    void Answer(bool rateNow) {
        // Submit is the wish to rate now, Close is LATER and leads to the feedback form. The
        // second of frames lets one popup hide and the other appear.
        if (rateNow)
            rate_->Submit();
        else
            rate_->Close();
        app().Step(60);
    }
    static int WinToShow() { return PopupRate::WinToShow(); }
    // Searches the whole history and not just the last toast, so a message shown afterwards does
    // not hide the one looked for.
    bool Told(const std::string& message) const {
        for (const auto& toast : game::UIToast::history)
            if (toast.message == message) return true;
        return false;
    }

    game::GameStateManager* states_ = nullptr;
    PopupRate* rate_ = nullptr;
    PopupFeedback* feedback_ = nullptr;
    std::shared_ptr<DirectEvents> analytics_ = std::make_shared<DirectEvents>();
    engine::TweenManager tweens_;
};

TEST_F(PopupRateTest, OfferedAtTwoWinsOrTwoHundredSecondsOfPlay) {
    struct Case {
        int wins;
        std::int64_t seconds;
        bool offered;
    };
    // Either total is enough: 250 seconds bring the offer after a single win, and 2 wins bring it
    // after one second. 1 win with 150 seconds reaches neither limit.
    for (const Case c : {Case{0, 199, false}, Case{1, 150, false}, Case{1, 250, true}, Case{2, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.wins) + " wins, " + std::to_string(c.seconds) + " s");
        Preferences::DeleteAll();
        // This flag lives in memory and is not reset by clearing the preferences. Left set by an
        // offer in one case, it would block the cases after it.
        PopupRate::IsShowed = false;
        BackFromAWin(c.wins, c.seconds);
        EXPECT_EQ(RateShown(), c.offered);
        // Making the offer moves the stored threshold from 2 wins to 4; when nothing is offered it
        // stays at 2.
        EXPECT_EQ(WinToShow(), c.offered ? 4 : 2);
        if (RateShown()) Answer(false);
        // Declining has opened the feedback form, which must be gone before the next case starts.
        if (FeedbackShown()) feedback_->Hide();
        app().Step(30);
    }
}

TEST_F(PopupRateTest, OnlyAfterAWonSongAndOncePerRun) {
    User().set_TotalWin(2);
    // Two wins would be enough, so the lost song is the one thing holding the offer back. The
    // check must not use up this run's offer either, as the next step still expects it.
    states_->lastState = GameState::GameOver;
    PopupRate::CheckToShow();
    app().Step(60);
    EXPECT_FALSE(RateShown()) << "a lost song offers nothing";

    BackFromAWin(2, 0);
    ASSERT_TRUE(RateShown());
    Answer(false);
    feedback_->Hide();
    app().Step(30);
    // 4 wins reach the raised threshold, which leaves the once-per-run flag as the reason for the
    // refusal.
    BackFromAWin(4, 0);
    EXPECT_FALSE(RateShown()) << "shown once in this run";
}

TEST_F(PopupRateTest, ClosedTwiceItIsNeverOfferedAgain) {
    BackFromAWin(2, 0);
    Answer(false);
    EXPECT_TRUE(FeedbackShown()) << "LATER leads to the feedback form";
    feedback_->Hide();
    app().Step(30);

    PopupRate::IsShowed = false;  // the next run
    // Below the threshold nothing is shown and the run's offer is not spent, so 4 wins can still
    // bring it without resetting the flag.
    BackFromAWin(3, 0);
    EXPECT_FALSE(RateShown()) << "the second offer waits for 4 wins";
    BackFromAWin(4, 0);
    ASSERT_TRUE(RateShown());
    // The threshold goes from 2 to 4 to -1, and the last step is taken on showing, before the
    // player answers. -1 means no further offers.
    EXPECT_EQ(WinToShow(), -1);
    Answer(false);
    feedback_->Hide();
    app().Step(30);

    PopupRate::IsShowed = false;
    // Both totals are far past any limit and the run flag is clear, so the stored -1 alone must
    // stop the offer.
    BackFromAWin(100, 100000);
    EXPECT_FALSE(RateShown());
}

TEST_F(PopupRateTest, RatingCountsEvenWhenTheStorePageCannotOpenAndEndsTheOffers) {
    BackFromAWin(2, 0);
    Answer(true);
    EXPECT_TRUE(PopupRate::IsRated());
    EXPECT_EQ(WinToShow(), -1);
    EXPECT_TRUE(Told(std::string(PopupRate::kThanks)));
    EXPECT_FALSE(FeedbackShown());

    // Undoes the two other barriers, the run flag and the -1 threshold. With 10 wins against 2,
    // only the stored rating is left to refuse.
    PopupRate::IsShowed = false;
    Preferences::SetInt(std::string(PopupRate::kWinToShowKey), 2);
    BackFromAWin(10, 0);
    EXPECT_FALSE(RateShown()) << "a player who rated is not asked again";
}

TEST_F(PopupRateTest, FeedbackSendsTheTypedTextAndNothingWhenEmpty) {
    PopupFeedback::ShowFeedback(0);
    app().Step(30);
    // Sending with nothing typed closes the form all the same, but must not produce an event.
    feedback_->submitFeedbackButton->onClick().Invoke();
    app().Step(30);
    EXPECT_TRUE(analytics_->events.empty()) << "empty text sends nothing";
    EXPECT_FALSE(FeedbackShown());

    // Opened a second time, now with 4 stars, to check that the form starts empty and the star
    // parameter is sent along.
    PopupFeedback::ShowFeedback(4);
    app().Step(30);
    EXPECT_EQ(feedback_->contentFeedback->text(), "") << "the form opens cleared";
    feedback_->contentFeedback->SetText("More songs please");
    feedback_->submitFeedbackButton->onClick().Invoke();
    app().Step(30);
    ASSERT_EQ(analytics_->events.size(), 1u);
    const DirectEvents::Event& sent = analytics_->events[0];
    EXPECT_EQ(sent.name, "feedback");
    std::vector<std::string> keys;
    for (const auto& parameter : sent.parameters) keys.push_back(parameter.name);
    // The comparison covers the order as well as the names, so moving or adding a parameter fails
    // here.
    EXPECT_EQ(keys, (std::vector<std::string>{"appBundleID", "platform", "content", "star"}));
    EXPECT_FALSE(FeedbackShown());
    EXPECT_TRUE(Told(std::string(PopupFeedback::kThanks)));
}

}  // namespace
