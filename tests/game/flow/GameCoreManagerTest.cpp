// Time scale, the result delays and the debug keys of the game core manager.
#include "game/flow/GameCoreManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventDispatcher.h"
#include "tests/game/flow/FlowTweenTest.h"

using game::GameState;
using game::GameStateManager;

namespace {

// Runs a GameCoreManager beside the GameStateManager on a manual clock and watches what state
// changes make it do. Static calls on GameStateManager enter a state, the core manager's handler
// reacts by logging or changing the time scale, and a waiting state leads to its result after a
// delay that advances with app().Step. Current state and time scale are global, so the order of
// calls within a test matters and the scale is put back at the end.
class GameCoreManagerTest : public testing_support::FlowTweenTest {
protected:
    void SetUp() override {
        // The state manager has to exist before a state is entered, because without one the state
        // calls change nothing.
        engine::GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
        manager_ = &engine::GameObject::Create("GameCoreManager").AddComponent<game::GameCoreManager>();
        app().Step();
    }
    // Tests here leave the scale at other values when they fail midway, and the scale is shared by
    // the whole process.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    game::GameCoreManager* manager_ = nullptr;
};

TEST_F(GameCoreManagerTest, EachHandlerLogsItsLine) {
    struct Case {
        void (*enter)(std::any);
        const char* line;
    };
    // The rows form one sequence, not independent cases. The first Play follows Ready and logs
    // PlayGame, while the second follows Pause and logs ResumeGame, so moving the Pause row would
    // break both expectations.
    const std::vector<Case> cases = {
        {[](std::any a) { GameStateManager::Idle(a); }, "Game Core goto IdleGame"},
        {[](std::any a) { GameStateManager::Init(a); }, "Game Core goto InitGame"},
        {[](std::any a) { GameStateManager::Ready(a); }, "Game Core goto ReadyGame"},
        {[](std::any a) { GameStateManager::Play(a); }, "Game Core goto PlayGame"},
        {[](std::any a) { GameStateManager::Pause(a); }, "Game Core goto PauseGame"},
        {[](std::any a) { GameStateManager::Play(a); }, "Game Core goto ResumeGame"},
        {[](std::any a) { GameStateManager::Restart(a); }, "Game Core goto RestartGame"},
        {[](std::any a) { GameStateManager::Next(a); }, "Game Core goto NextGame"},
        {[](std::any a) { GameStateManager::GameOver(a); }, "Game Core goto GameOver"},
        {[](std::any a) { GameStateManager::Complete(a); }, "Game Core goto CompleteGame"},
        {[](std::any a) { GameStateManager::RebornContinue(a); }, "Game Core goto RebornContinueGame"},
        {[](std::any a) { GameStateManager::RebornCheckPoint(a); }, "Game Core goto RebornCheckPointGame"},
        {[](std::any a) { GameStateManager::GotoUpgradeRoom(a); }, "Game Core goto Upgrade Room"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        c.enter({});
        // Counting the common prefix shows that a single handler logged; the next check shows that
        // it was the right one.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Game Core goto"), 1) << c.line;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.line)) << c.line;
    }
    // The unary plus turns each lambda into a plain function pointer, which gives the braced list
    // one element type. These three states log no such line.
    for (auto enter : {+[] { GameStateManager::LoadMain(); }, +[] { GameStateManager::LoadGame(); },
                       +[] { GameStateManager::GotoShop(); }}) {
        engine::LogCapture log;
        enter();
        EXPECT_FALSE(log.Contains("Game Core goto"));
    }
}

TEST_F(GameCoreManagerTest, PlayFromPauseRestoresTheTimeScaleAndIdleResetsIt) {
    GameStateManager::Play();
    engine::Time::SetTimeScale(0.5f);
    GameStateManager::Pause();
    // Pause saves the running scale, 0.5, before setting 0. Play puts the saved value back when it
    // comes from Pause, whereas Idle goes to 1 whatever was saved.
    EXPECT_FLOAT_EQ(manager_->timeScaleAtPause, 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    GameStateManager::Play();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    GameStateManager::Idle();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// 0.25 s is 15 frames of 1/60 s.
TEST_F(GameCoreManagerTest, TheResultFollowsAQuarterSecondLaterOnlyIfTheStateStayed) {
    struct Case {
        const char* name;
        void (*wait)(std::any);
        // Expected after 14 frames, while the delay is still running.
        GameState waiting;
        // Expected after 74 frames, long past the delay.
        GameState result;
        bool interrupted;
        float timeScale;
    };
    const std::vector<Case> cases = {
        {"game over", [](std::any a) { GameStateManager::WaitGameOver(a); }, GameState::WaitGameOver,
         GameState::GameOver, false, 1.0f},
        {"complete", [](std::any a) { GameStateManager::WaitComplete(a); }, GameState::WaitComplete,
         GameState::Complete, false, 1.0f},
        {"game over left", [](std::any a) { GameStateManager::WaitGameOver(a); }, GameState::WaitGameOver,
         GameState::Idle, true, 1.0f},
        {"complete left", [](std::any a) { GameStateManager::WaitComplete(a); }, GameState::WaitComplete,
         GameState::Idle, true, 1.0f},
        {"held by time scale 0", [](std::any a) { GameStateManager::WaitGameOver(a); }, GameState::WaitGameOver,
         GameState::WaitGameOver, false, 0.0f},
    };
    for (const Case& c : cases) {
        // Leaves the state the previous row ended in, so that entering the wait is a real change.
        GameStateManager::Play();
        std::any seen;
        // Kept in a variable because the same delegate is passed to Remove at the end of the row.
        const game::StateDelegate recorder(&seen, [&seen](GameState s, GameState, const std::any& d) {
            if (s == GameState::GameOver || s == GameState::Complete) seen = d;
        });
        GameStateManager::OnStateChanged.Add(recorder);
        c.wait(std::string("result"));
        // Set once the wait has been entered. With a scale of 0 the delay stands still, so the
        // last row is still in WaitGameOver after 74 frames.
        engine::Time::SetTimeScale(c.timeScale);
        // 14 frames are about 0.233 s, just short of 0.25 s.
        app().Step(14);
        EXPECT_EQ(GameStateManager::CurrentState(), c.waiting) << c.name;
        // Frame 14 of 15: just before the delay ends.
        if (c.interrupted) GameStateManager::Idle();
        // Another full second passes, so a result that still fired after the switch to Idle would
        // be caught.
        app().Step(60);
        EXPECT_EQ(GameStateManager::CurrentState(), c.result) << c.name;
        if (c.result == GameState::GameOver || c.result == GameState::Complete) {
            // The data handed to the waiting state must arrive with the result state.
            EXPECT_EQ(std::any_cast<std::string>(seen), "result") << c.name;
        }
        GameStateManager::OnStateChanged.Remove(recorder);
        engine::Time::SetTimeScale(1.0f);
        // Removes a delay that a row left pending, so it cannot end during a later row.
        tweens().KillAll();
    }
}

TEST_F(GameCoreManagerTest, KeysOAndPForceTheEndAsWonOrLost) {
    std::vector<bool> posted;
    game::RegisterListener(*manager_, game::EventID::OnGameForceOver, game::EventCallback(&posted, [&posted](const std::any& p) {
                               posted.push_back(std::any_cast<bool>(p));
                           }));
    for (const char* key : {"O", "P"}) {
        // Press and release both arrive before the frame runs, so a tap shorter than one frame
        // must still count. O posts true and P posts false.
        input().InjectKey(key, true);
        input().InjectKey(key, false);
        app().Step();
    }
    EXPECT_EQ(posted, (std::vector<bool>{true, false}));
}

}  // namespace
