// The in-game back button: the quit question while a song plays, its two answers, the device back key.
#include "game/gameplay/UIInGame.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "game/ui/PopupMes.h"
#include "tests/game/gameplay/HudTestScene.h"

using game::GameState;
using game::GameStateManager;
using game::PopupMes;
using game::UIAnimStatus;

namespace {

// Presses the in-game back button against a hand-built popup and checks what the player is asked
// and what the two answers do to the game state. SetUp wires the box's parts and then walks the
// game state from LoadGame to Play, so a test body begins with a song running. Clicks are invoked
// straight on the buttons, and time is stepped afterwards so the box can finish opening or closing
// before its status is read. Popup status and game state come from static members, not from the
// fixture's own objects.
class UIInGameTest : public gameplay_test::HudTest {
protected:
    void SetUp() override {
        engine::GameObject& back = Element("Back", hud_->transform(), {120, 120});
        backButton_ = &back.AddComponent<engine::Button>();
        back.AddComponent<engine::Image>();
        hud_->gameObject().AddComponent<game::UIInGame>().backButton = backButton_;

        engine::GameObject& box = Element("PopupMes", canvas_->transform(), {800, 500});
        popup_ = &box.AddComponent<PopupMes>();
        popup_->anim = &box.AddComponent<game::UIAnimation>();
        popup_->title = &TextOf(Element("Title", box.transform(), {700, 80}));
        popup_->message = &TextOf(Element("Message", box.transform(), {700, 200}));
        popup_->confirmButton = &Element("Confirm", box.transform(), {300, 100}).AddComponent<engine::Button>();
        popup_->confirmButtonContent = &TextOf(Element("Label", popup_->confirmButton->transform(), {300, 100}));
        popup_->cancelButton = &Element("Cancel", box.transform(), {300, 100}).AddComponent<engine::Button>();
        popup_->cancelButtonContent = &TextOf(Element("Label", popup_->cancelButton->transform(), {300, 100}));
        // The references are filled in before this first frame, so start-up work done in it finds
        // the buttons and texts already set.
        app().Step();
        GameStateManager::LoadGame();
        GameStateManager::Init();
        GameStateManager::Ready(false);
        GameStateManager::Play(false);
    }

    void PressBack() {
        backButton_->onClick().Invoke();
        // The 0.4 s lets the box finish its animation; a status read right after the click could
        // catch it part way.
        StepSeconds(0.4);
    }

    engine::InputSystem input_{app()};
    engine::Button* backButton_ = nullptr;
    PopupMes* popup_ = nullptr;
};

TEST_F(UIInGameTest, BackWhilePlayingAsksToQuitAndNoKeepsPlaying) {
    PressBack();
    ASSERT_EQ(PopupMes::Status(), UIAnimStatus::IsShow);
    EXPECT_EQ(popup_->title->text(), "QUIT");
    EXPECT_EQ(popup_->message->text(), "Do you really want to quit?");
    // The roles are turned round: confirm carries NO and keeps the song, cancel carries YES and
    // leaves.
    EXPECT_EQ(popup_->confirmButtonContent->text(), "NO");
    EXPECT_EQ(popup_->cancelButtonContent->text(), "YES");
    EXPECT_TRUE(popup_->cancelButton->gameObject().activeSelf());
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play) << "the song plays on under the question";

    popup_->confirmButton->onClick().Invoke();
    StepSeconds(0.4);
    EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsHide);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
}

TEST_F(UIInGameTest, YesLeavesWithNoSongOnceTheBoxHasGone) {
    std::vector<bool> loadGameData;
    const auto recorder = [&loadGameData](GameState current, GameState, const std::any& data) {
        if (current == GameState::LoadGame) loadGameData.push_back(data.has_value());
    };
    // Added only after SetUp has passed through LoadGame, so the list holds just what the answer
    // causes. The same owner and callback are given to Remove, because the lambda refers to a
    // local vector.
    GameStateManager::OnStateChanged.Add({this, recorder});
    PressBack();
    popup_->cancelButton->onClick().Invoke();
    EXPECT_TRUE(loadGameData.empty()) << "the answer runs after the box has hidden";
    StepSeconds(0.4);
    GameStateManager::OnStateChanged.Remove({this, recorder});
    // A single false means LoadGame came exactly once and carried no data.
    EXPECT_EQ(loadGameData, std::vector<bool>{false});
}

TEST_F(UIInGameTest, TheDeviceBackKeyClosesTheBoxWithoutAnswering) {
    PressBack();
    input_.InjectKey("Escape", true);
    app().Step();
    input_.InjectKey("Escape", false);
    StepSeconds(0.4);
    EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsHide);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    // An empty callback shows that no answer is left waiting for a later hide to run.
    EXPECT_FALSE(PopupMes::actionOnHide);
}

TEST_F(UIInGameTest, BackOutsidePlayDoesNothing) {
    // The states follow one another without a reset, so Init is entered from Pause here, not from
    // LoadGame.
    const std::function<void()> states[] = {[] { GameStateManager::Pause(); }, [] { GameStateManager::Init(); },
                                            [] { GameStateManager::Ready(false); },
                                            [] { GameStateManager::WaitComplete(); }};
    for (const auto& enter : states) {
        enter();
        PressBack();
        EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsHide) << game::ToString(GameStateManager::CurrentState());
    }
}

}  // namespace
