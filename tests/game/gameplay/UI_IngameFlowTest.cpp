// Tap-to-play only in Init, the count-down's texts and sounds, tutorial messages replacing each other.
#include "game/gameplay/UI_Ingame.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>

#include "game/core/EventDispatcher.h"
#include "game/gameplay/tutMessage.h"
#include "tests/game/gameplay/HudTestScene.h"

using game::GameState;
using game::GameStateManager;
using game::UIAnimStatus;

namespace {

// Feeds the screen taps and dispatcher events and checks the resulting state changes, toast texts,
// sounds and tutorial text. Events go through the same dispatcher the screen listens to, with the
// payload boxed in std::any, so the type posted matters as much as the value. Animations are given
// time to finish by stepping between an action and its checks.
class UI_IngameFlowTest : public gameplay_test::HudTest {
protected:
    void SetUp() override { app().Step(); }

    static void Post(game::EventID id, const std::any& payload) {
        game::EventDispatcher::Instance()->PostEvent(id, payload);
    }
};

TEST_F(UI_IngameFlowTest, TappingThePanelActsOnlyInInit) {
    struct Case {
        const char* name;
        std::function<void()> enter;
        GameState state;
    };
    const Case cases[] = {
        {"Init", [] { GameStateManager::Init(); }, GameState::Init},
        {"Ready", [] { GameStateManager::Ready(false); }, GameState::Ready},
        {"Play", [] { GameStateManager::Play(false); }, GameState::Play},
        {"Pause", [] { GameStateManager::Pause(); }, GameState::Pause},
        {"Idle", [] { GameStateManager::Idle(); }, GameState::Idle},
    };
    for (const Case& c : cases) {
        // Going through LoadGame first gives the cases a common starting point, whatever state the
        // one before left behind.
        GameStateManager::LoadGame();
        c.enter();
        game::UI_Ingame::ShowPanelTapToPlay();
        StepSeconds(0.5);
        ASSERT_EQ(tapToPlay_->Status(), UIAnimStatus::IsShow) << c.name;
        std::any readyData;
        const auto recorder = [&readyData](GameState current, GameState, const std::any& data) {
            if (current == GameState::Ready) readyData = data;
        };
        // Listening starts after the case has entered its state, so the Ready case does not record
        // its own entry.
        GameStateManager::OnStateChanged.Add({this, recorder});

        hud_->OnTapToPlay();
        StepSeconds(0.5);
        GameStateManager::OnStateChanged.Remove({this, recorder});
        if (c.state == GameState::Init) {
            EXPECT_EQ(GameStateManager::CurrentState(), GameState::Ready);
            // The pointer form of any_cast gives null for an empty any or another type, so this
            // checks the type before the value is read below.
            ASSERT_TRUE(std::any_cast<bool>(&readyData)) << "Ready carries the boxed revive flag";
            EXPECT_FALSE(std::any_cast<bool>(readyData));
            EXPECT_EQ(tapToPlay_->Status(), UIAnimStatus::IsHide);
            EXPECT_FALSE(tapToPlay_->gameObject().activeSelf());
        } else {
            EXPECT_EQ(GameStateManager::CurrentState(), c.state) << c.name;
            EXPECT_EQ(tapToPlay_->Status(), UIAnimStatus::IsShow) << c.name;
            // A refused tap leaves the panel up, so it is hidden by hand before the next case
            // shows it again.
            tapToPlay_->Hide();
            StepSeconds(0.5);
        }
    }
}

TEST_F(UI_IngameFlowTest, CountDownShowsEachNumberWithItsSoundAndGoBeforeItsSound) {
    std::vector<std::string> heard;
    // Records the text on screen at the moment of the sound, which reveals the order of the two.
    // "intro2 over '3'" means the sound came before the text changed to 2, while "introGo over
    // 'GO'" means the text came first.
    hud_->playSound = [this, &heard](std::string_view name) {
        heard.push_back(std::string(name) + " over '" + toast_->textMes->text() + "'");
    };
    for (const int n : {3, 2, 1, 0, 7, -1}) {
        Post(game::EventID::OnGameReady, n);
        app().Step(60);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"intro3 over ''", "intro2 over '3'", "intro1 over '2'",
                                               "introGo over 'GO'"}));
    EXPECT_EQ(toast_->textMes->text(), "GO") << "other values do nothing";
    // The any holds a string here, so the digit in it is not taken for a count of 3.
    Post(game::EventID::OnGameReady, std::string("3"));
    EXPECT_EQ(heard.size(), 4u) << "a payload that is not an integer is ignored";
}

TEST_F(UI_IngameFlowTest, ATutorialMessageShowsForItsTimeAndANewOneReplacesItAtOnce) {
    engine::Text& text = *hud_->txt_Tutorial;
    Post(game::EventID::OnShowTextTutorial, game::tutMessage{"Get ready for the colorful notes", 7.0f});
    EXPECT_TRUE(text.gameObject().activeSelf());
    EXPECT_EQ(text.text(), "Get ready for the colorful notes");
    StepSeconds(0.5);
    EXPECT_TRUE(tweens().IsTweening("tutTextScale"));
    EXPECT_GT(text.transform().localScale().x, 1.05f) << "half way out of the shake";

    // The second message starts 3.0 s after the first. Its check at 5.4 s falls 8.4 s after the
    // first began, past the first one's 7 s, so an old timer still running would have hidden the
    // text by then. Another 0.2 s passes the new limit of 5.5 s.
    StepSeconds(2.5);
    Post(game::EventID::OnShowTextTutorial, game::tutMessage{"Not these", 5.5f});
    EXPECT_EQ(text.text(), "Not these");
    StepSeconds(5.4);
    EXPECT_TRUE(text.gameObject().activeSelf()) << "the first message's time no longer counts";
    StepSeconds(0.2);
    EXPECT_FALSE(text.gameObject().activeSelf());
    EXPECT_FALSE(tweens().IsTweening("tutTextScale"));
}

TEST_F(UI_IngameFlowTest, DisablingTheScreenStopsTheTutorialText) {
    Post(game::EventID::OnShowTextTutorial, game::tutMessage{"Now", 2.0f});
    // One frame runs first, so that disabling interrupts a message already under way.
    app().Step();
    hud_->SetEnabled(false);
    EXPECT_FALSE(hud_->txt_Tutorial->gameObject().activeSelf());
    EXPECT_FALSE(tweens().IsTweening("tutTextScale"));
    hud_->SetEnabled(true);
    // Shows that the screen reacts to tutorial events again once it is enabled, not only that the
    // old text was stopped.
    Post(game::EventID::OnShowTextTutorial, game::tutMessage{"Again", 2.0f});
    EXPECT_TRUE(hud_->txt_Tutorial->gameObject().activeSelf());
}

}  // namespace
