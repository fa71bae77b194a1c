// The buff button: a watched rewarded advert switches its buff on, a refused one does not, and it shows the time left.
#include "game/gameplay/UIButtonBuff.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/BuffManager.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using game::AdsManager;
using game::EventID;
using game::GameStateManager;

// Joins three parts: the button asks the ads manager for an advert, the reward switches on a buff
// in the buff manager, and the button then shows that buff's remaining time. The constructor
// builds the objects, and SetUp sets the network, boots the adverts and enters play, the state in
// which a press is answered.
class UIButtonBuffTest : public ads_test::AdsTest {
protected:
    UIButtonBuffTest() {
        engine::GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
        engine::GameObject& managerObject = engine::GameObject::Create("BuffManager");
        // The object stays inactive until the buff is listed, so the manager first becomes active
        // with a complete list.
        managerObject.SetActive(false);
        manager_ = &managerObject.AddComponent<game::BuffManager>();
        game::BuffItem shield;
        shield.eventOn = EventID::OnUIShieldBuff;
        manager_->buffes.push_back(shield);
        managerObject.SetActive(true);

        engine::GameObject& object = engine::GameObject::Create("Buff SHIELD");
        object.AddComponent<engine::RectTransform>();
        button_ = &object.AddComponent<engine::Button>();
        buff_ = &object.AddComponent<game::UIButtonBuff>();
        // Must equal the eventOn of the buff above; this identifier is the sole link between the
        // button and its buff.
        buff_->activeByEventId = EventID::OnUIShieldBuff;
        buff_->btn = button_;
        overlay_ = &engine::GameObject::Create("Process", object.transform());
        overlay_->SetActive(false);
        fill_ = &overlay_->AddComponent<engine::Image>();
        // The fill amount shows the time left, which needs an image of the filled type.
        fill_->SetType(engine::Image::Type::Filled);
        buff_->processObject = overlay_;
        buff_->processImage = fill_;
    }

    void SetUp() override {
        // Called here and not in the constructor, where a derived fixture's override would not be
        // reached yet.
        SetUpNetwork();
        Boot();
        // Play is entered through the same sequence of states as in a game, and the button becomes
        // usable on entering it.
        GameStateManager::LoadGame();
        GameStateManager::Init();
        GameStateManager::Ready(false);
        GameStateManager::Play(false);
    }

    // Before the first loads.
    virtual void SetUpNetwork() {}

    void Press() { button_->onClick().Invoke(); }

    // Toasts reach the log also where no toast is on screen.
    bool Toasted(const std::string& message) const {
        return log_->Contains(engine::LogLevel::Warning, "[UIToast] " + message);
    }

    void ForgetToasts() {
        log_.reset();
        log_ = std::make_unique<engine::LogCapture>();
    }

    // Usable means all three together: the button can be pressed, the overlay is hidden and the
    // fill is back at 0. A leftover from an earlier buff would break one of them.
    bool Usable() const { return button_->IsInteractable() && !overlay_->activeSelf() && fill_->fillAmount() == 0.0f; }

    bool BuffOn() const { return manager_->IsActive(EventID::OnUIShieldBuff); }

    game::BuffManager* manager_ = nullptr;
    engine::Button* button_ = nullptr;
    game::UIButtonBuff* buff_ = nullptr;
    engine::GameObject* overlay_ = nullptr;
    engine::Image* fill_ = nullptr;
    std::unique_ptr<engine::LogCapture> log_ = std::make_unique<engine::LogCapture>();
};

TEST_F(UIButtonBuffTest, AWatchedAdvertSwitchesTheBuffOnAndTheButtonCountsItsTimeDown) {
    ASSERT_TRUE(Usable());
    // Booting the adverts may already have reported statuses; clearing them makes the first entry
    // below belong to this press.
    statuses_.clear();
    Press();
    ASSERT_NE(Card(), nullptr);
    EXPECT_FALSE(BuffOn()) << "not before the advert has been watched";
    RunSeconds(5.1);
    EXPECT_TRUE(BuffOn());
    EXPECT_TRUE(Toasted("Buff is acive!"));
    EXPECT_EQ(AdsManager::totalRewardSuccess, 1) << "counted as a watched rewarded advert";
    EXPECT_EQ(AdsManager::UserData()->TotalAdRewarded(), 1);
    ASSERT_FALSE(statuses_.empty());
    EXPECT_EQ(statuses_.front().placement, "Ingame");
    EXPECT_EQ(statuses_.front().item, "OnUIShieldBuff");
    CloseCard();

    // Measured from closing the card: after 1.5 of the three seconds half the fill is left, and
    // the further 1.6 s make 3.1, just past the end.
    RunSeconds(1.5);
    EXPECT_FALSE(button_->IsInteractable()) << "one buff at a time";
    EXPECT_TRUE(overlay_->activeSelf());
    EXPECT_NEAR(fill_->fillAmount(), 0.5f, 0.02f) << "half of the three seconds left";
    RunSeconds(1.6);
    EXPECT_FALSE(BuffOn());
    EXPECT_TRUE(Usable()) << "usable again once the buff is over";
}

// One way of not getting the advert: the network's behaviour and the notice expected from it. The
// name becomes part of the test's name.
struct Refusal {
    const char* name;
    bool online;
    sdk::AdFill fill;
    const char* toast;  // none for no notice
};

class UIButtonBuffRefusal : public UIButtonBuffTest, public ::testing::WithParamInterface<Refusal> {
protected:
    void SetUpNetwork() override {
        // Set before Boot runs, so the first loads already meet this network.
        online_ = GetParam().online;
        Network().fill = GetParam().fill;
    }
};

TEST_P(UIButtonBuffRefusal, LeavesTheBuffOffAndTellsThePlayerWhy) {
    Press();
    // Longer than the 5.1 s that suffice for a reward in the successful case, so a buff wrongly
    // granted would be seen.
    RunSeconds(6.0);
    // Whether a card appears depends on the case, so it is closed only where there is one.
    if (Card()) CloseCard();
    EXPECT_FALSE(BuffOn());
    if (GetParam().toast) {
        EXPECT_TRUE(Toasted(GetParam().toast));
    }
    EXPECT_FALSE(Toasted("Buff is acive!"));
    EXPECT_TRUE(Usable());
}

// The last argument names each case. GoogleTest requires such names to be unique and made of
// letters, digits or underscores, which the name field must keep to.
INSTANTIATE_TEST_SUITE_P(Adverts, UIButtonBuffRefusal,
                         ::testing::Values(Refusal{"Offline", false, sdk::AdFill::Fill, game::UIButtonBuff::kNoInternet},
                                           Refusal{"NoFill", true, sdk::AdFill::NoFill, "Video not ready, please try again...!"},
                                           // The ads manager has nothing to tell of a show that failed.
                                           Refusal{"FailedShow", true, sdk::AdFill::Fail, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIButtonBuffTest, AnAdvertClosedBeforeItsEndGrantsNothing) {
    Press();
    // Well before the reward, which the successful case checks at 5.1 s. The 5 s run after closing
    // would reveal a reward that still arrived late.
    RunSeconds(2.5);
    CloseCard();
    RunSeconds(5.0);
    EXPECT_FALSE(BuffOn());
    EXPECT_FALSE(Toasted("Buff is acive!"));
    EXPECT_EQ(AdsManager::totalRewardSuccess, 0);
}

TEST_F(UIButtonBuffTest, PressingOutsidePlayAsksForNoAdvert) {
    const std::function<void()> states[] = {[] { GameStateManager::Init(); }, [] { GameStateManager::Ready(false); },
                                            [] { GameStateManager::WaitComplete(); }, [] { GameStateManager::Idle(); }};
    for (const auto& enter : states) {
        enter();
        // A press in play shows its card at once, without a frame in between, so checking right
        // after the press is enough to prove that no advert was asked for.
        Press();
        EXPECT_EQ(Card(), nullptr) << game::ToString(GameStateManager::CurrentState());
    }
    EXPECT_FALSE(BuffOn());
}

TEST_F(UIButtonBuffTest, EnteringPlayMakesTheButtonUsableAgain) {
    // Posting the event directly, with its own identifier as payload, switches the buff on without
    // an advert.
    game::EventDispatcher::Instance()->PostEvent(EventID::OnUIShieldBuff, EventID::OnUIShieldBuff);
    // Half a second, enough for the button to show the buff and well short of the three seconds it
    // lasts.
    app_.Step(30);
    ASSERT_FALSE(button_->IsInteractable());
    GameStateManager::Idle();
    GameStateManager::LoadGame();
    GameStateManager::Init();
    GameStateManager::Ready(false);
    GameStateManager::Play(false);
    // No frame has run since the check above, so the buff cannot have expired; entering play is
    // what reset the button.
    EXPECT_TRUE(Usable());
}

}  // namespace
