// Scene-wired state listeners: chosen states, repeats ignored, delays in real time.
#include "game/flow/GameStateListener.h"
#include "game/flow/GameStateMultiListener.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "game/flow/GameStateManager.h"
#include "tests/game/support/FlowState.h"
#include "tests/game/support/GameFixture.h"

using game::GameState;
using game::GameStateManager;

namespace {

// Checks components that run lists of actions when the game enters chosen states. GameStateManager
// announces a state, a listener compares it with its own settings, and its actions append letters
// to log_, so one string shows which ran and in what order. The state manager must exist before a
// test enters a state.
class GameStateListenerTest : public testing_support::GameTest {
protected:
    void SetUp() override { engine::GameObject::Create("GameStateManager").AddComponent<GameStateManager>(); }
    testing_support::ForgottenState<testing_support::ForgetFlowState> forgotten_;
    std::string log_;
};

TEST_F(GameStateListenerTest, RunsAtOnceOnlyForItsStates) {
    auto& listener = engine::GameObject::Create("listener").AddComponent<game::GameStateListener>();
    listener.gameStates = {GameState::Play, GameState::Complete};
    // Both actions run in list order on a match. Play and Complete match, Ready and the forced
    // Idle do not, which gives "abab".
    listener.onStageChanged = {[this] { log_ += "a"; }, [this] { log_ += "b"; }};

    GameStateManager::Ready();
    GameStateManager::Play();
    GameStateManager::Idle(std::any{}, true);
    GameStateManager::Complete();
    EXPECT_EQ(log_, "abab");
    EXPECT_EQ(listener.currentState, GameState::Complete);
}

TEST_F(GameStateListenerTest, DelayRunsInRealTimeEvenWhenTimeStands) {
    auto& listener = engine::GameObject::Create("listener").AddComponent<game::GameStateListener>();
    listener.gameStates = {GameState::GameOver};
    listener.delayToAction = 0.5f;
    listener.onStageChanged = {[this] { log_ += "x"; }};
    engine::Time::SetTimeScale(0);

    GameStateManager::GameOver();
    // A delay of 0.5 s is 30 frames: nothing has run after 29, and the next frame runs the action
    // although the time scale is 0.
    app().Step(29);
    EXPECT_EQ(log_, "");
    app().Step();
    EXPECT_EQ(log_, "x");
}

TEST_F(GameStateListenerTest, DestroyedListenerHearsNothing) {
    auto& listener = engine::GameObject::Create("listener").AddComponent<game::GameStateListener>();
    listener.gameStates = {GameState::Play};
    listener.onStageChanged = {[this] { log_ += "x"; }};
    engine::Object::Destroy(listener.gameObject());
    // Gives the destroy a frame to take effect before Play is announced.
    app().Step();
    GameStateManager::Play();
    EXPECT_EQ(log_, "");
}

TEST_F(GameStateListenerTest, MultiListenerRunsTheListOfTheEnteredState) {
    auto& listener = engine::GameObject::Create("multi").AddComponent<game::GameStateMultiListener>();
    listener.Idle = {[this] { log_ += "I"; }};
    listener.Play = {[this] { log_ += "P"; }};
    listener.Complete = {[this] { log_ += "C"; }};

    GameStateManager::Idle();
    GameStateManager::Play();
    // Pause and Init have no actions here and add nothing. Pause does make the second Play a new
    // entry, hence two P's.
    GameStateManager::Pause();
    GameStateManager::Play();
    GameStateManager::Init();
    GameStateManager::Complete();
    EXPECT_EQ(log_, "IPPC");
    EXPECT_EQ(listener.currentState, GameState::Complete);
}

}  // namespace
