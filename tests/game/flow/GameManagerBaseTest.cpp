// Which handler each game state calls, with what data, and the time-scale effects.
#include "game/flow/GameManagerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/flow/FlowTweenTest.h"

using game::GameState;
using game::GameStateManager;

namespace {

// Uses a manager that writes down its handler calls to check how GameManagerBase turns state
// changes into virtual calls. A static GameStateManager call changes the state, the base class
// picks the handler, and the override stores its own name and the data as text in a Call. The
// remaining tests cover the per-type instance, what destroying the manager undoes, and the
// slow-motion tweens, which change the global time scale. The fixture creates the state manager
// first, then the recorder, and runs one frame.
struct Call {
    std::string handler;
    std::string data;
    bool operator==(const Call&) const = default;
};

// Empty data becomes the word null. Anything else must hold a std::string, as any_cast throws on
// another type.
std::string Text(const std::any& data) { return data.has_value() ? std::any_cast<std::string>(data) : "null"; }

// The class passes itself as the template argument, which ties the static instance pointer to this
// type.
class RecordingManager : public game::GameManagerBase<RecordingManager> {
public:
    std::vector<Call> calls;

protected:
    // Handlers append in call order, so an unexpected extra call shows up as an extra entry.
    void Record(const char* name, const std::any& data) { calls.push_back({name, Text(data)}); }
    void LoadMain(const std::any& d) override { Record("LoadMain", d); }
    void IdleGame(const std::any& d) override { Record("IdleGame", d); }
    void LoadGame(const std::any& d) override { Record("LoadGame", d); }
    void InitGame(const std::any& d) override { Record("InitGame", d); }
    void ReadyGame(const std::any& d) override { Record("ReadyGame", d); }
    void PlayGame(const std::any& d) override { Record("PlayGame", d); }
    void ResumeGame(const std::any& d) override { Record("ResumeGame", d); }
    void PauseGame(const std::any& d) override { Record("PauseGame", d); }
    void RebornContinueGame(const std::any& d) override { Record("RebornContinueGame", d); }
    void RebornCheckPointGame(const std::any& d) override { Record("RebornCheckPointGame", d); }
    void WaitingGameOver(const std::any& d) override { Record("WaitingGameOver", d); }
    void GameOver(const std::any& d) override { Record("GameOver", d); }
    void WaitingGameComplete(const std::any& d) override { Record("WaitingGameComplete", d); }
    void CompleteGame(const std::any& d) override { Record("CompleteGame", d); }
    void RestartGame(const std::any& d) override { Record("RestartGame", d); }
    void NextGame(const std::any& d) override { Record("NextGame", d); }
    void GoToShop(const std::any& d) override { Record("GoToShop", d); }
    void GoToUpgradeRoom(const std::any& d) override { Record("GoToUpgradeRoom", d); }
};

class GameManagerBaseTest : public testing_support::FlowTweenTest {
protected:
    void SetUp() override {
        engine::GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
        manager_ = &engine::GameObject::Create("Manager").AddComponent<RecordingManager>();
        app().Step();
    }

    RecordingManager* manager_ = nullptr;
};

TEST_F(GameManagerBaseTest, EveryStateCallsItsHandlerWithTheData) {
    using Enter = void (*)(std::any);
    struct Case {
        Enter enter;
        Call expected;
    };
    const std::string d = "d";
    // The order matters because entering the current state again notifies nobody, and Play means
    // ResumeGame only after Pause. The shop and upgrade room rows pass data as well, yet their
    // handlers receive none.
    const std::vector<Case> cases = {
        {[](std::any a) { GameStateManager::LoadMain(a); }, {"LoadMain", d}},
        {[](std::any a) { GameStateManager::Idle(a); }, {"IdleGame", d}},
        {[](std::any a) { GameStateManager::LoadGame(a); }, {"LoadGame", d}},
        {[](std::any a) { GameStateManager::Init(a); }, {"InitGame", d}},
        {[](std::any a) { GameStateManager::Ready(a); }, {"ReadyGame", d}},
        {[](std::any a) { GameStateManager::Play(a); }, {"PlayGame", d}},
        {[](std::any a) { GameStateManager::Pause(a); }, {"PauseGame", d}},
        {[](std::any a) { GameStateManager::Play(a); }, {"ResumeGame", d}},
        {[](std::any a) { GameStateManager::RebornContinue(a); }, {"RebornContinueGame", d}},
        {[](std::any a) { GameStateManager::RebornCheckPoint(a); }, {"RebornCheckPointGame", d}},
        {[](std::any a) { GameStateManager::WaitGameOver(a); }, {"WaitingGameOver", d}},
        {[](std::any a) { GameStateManager::GameOver(a); }, {"GameOver", d}},
        {[](std::any a) { GameStateManager::WaitComplete(a); }, {"WaitingGameComplete", d}},
        {[](std::any a) { GameStateManager::Complete(a); }, {"CompleteGame", d}},
        {[](std::any a) { GameStateManager::Restart(a); }, {"RestartGame", d}},
        {[](std::any a) { GameStateManager::Next(a); }, {"NextGame", d}},
        {[](std::any a) { GameStateManager::GotoShop(a); }, {"GoToShop", "null"}},
        {[](std::any a) { GameStateManager::GotoUpgradeRoom(a); }, {"GoToUpgradeRoom", "null"}},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so comparing with a one-element list proves that exactly one
        // handler ran.
        manager_->calls.clear();
        // The value is wrapped as a std::string because Text casts to that type.
        c.enter(std::string(d));
        EXPECT_EQ(manager_->calls, std::vector<Call>{c.expected}) << c.expected.handler;
    }
    manager_->calls.clear();
    // Entering None is a state change without a handler.
    GameStateManager::None();
    EXPECT_TRUE(manager_->calls.empty());
}

TEST_F(GameManagerBaseTest, InstancePerTypeAndDestroyedManagerHearsNothing) {
    EXPECT_EQ(RecordingManager::instance, manager_);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    // Takes effect at once, so the checks below need no frame in between. From here on manager_
    // points to a destroyed object, and the test looks at static state instead.
    engine::Object::DestroyImmediate(manager_->gameObject());
    EXPECT_EQ(RecordingManager::instance, nullptr);
    GameStateManager::Idle();
    // The list is empty, so the destroyed manager has removed its subscription and Idle could not
    // reach it.
    EXPECT_EQ(GameStateManager::OnStateChanged.size(), 0u);
}

TEST_F(GameManagerBaseTest, SlowMotionRunsInRealTimeAndEndsWithTheCallback) {
    engine::Time::SetTimeScale(1.0f);
    int done = 0;
    manager_->DOSlowMotion(0.25f, 0.5f, [&done] { ++done; });
    // The change lasts 0.5 s, or 30 frames, and the 31st leaves room for rounding. Measured in
    // game time it would take longer, because the falling scale slows that clock.
    app().Step(31);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_EQ(done, 1);
    // A time scale of 0 would hold a game-time tween; real time goes on.
    engine::Time::SetTimeScale(0.0f);
    // The two times add up to 0.75 s, or 45 frames. After 14 frames the scale has not moved from
    // 0, so a wait comes before the change, and after 46 frames the scale is 1.
    manager_->DOStopSlowMotion(0.5f, 0.25f, [&done] { ++done; });
    app().Step(14);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    app().Step(32);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Both callbacks raise the same counter, so 2 means that each tween finished once.
    EXPECT_EQ(done, 2);
}

}  // namespace
