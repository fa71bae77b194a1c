// What the game UI manager does on each game state, seen through recording screens and music.
#include "game/flow/screenflow/GameUIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "game/flow/AdvertGateway.h"
#include "tests/game/flow/screenflow/ScreenFlowTest.h"

using game::GameState;
using game::GameStateManager;
using game::GameUIManager;

namespace {

// Puts a GameUIManager on top of the booted main scene, fills its screen and music hooks with
// recorders, and drives GameStateManager through its states to see which hooks run and in what
// order. Each recorder appends one line of text to calls_, which the tests compare with the
// expected sequence. Where the effect is not a hook call, the tests step the app frame by frame
// and watch the current state, the time scale, the loading screen or the advert gateway instead.
std::string Text(const std::any& data) {
    // The pointer form of any_cast gives null for an empty any or another type instead of
    // throwing, so a state entered without a string is recorded as "null".
    const auto* text = std::any_cast<std::string>(&data);
    return text ? *text : "null";
}

// Advertising whose start-up ends only when a test says so; it records the app-open request.
class HeldAdverts : public game::AdvertGateway {
public:
    engine::Routine Initialize() override {
        starting = true;
        // The routine stays suspended here over as many frames as the test likes; starting is true
        // for exactly that stretch, which lets a test tell "begun" from "finished".
        co_await engine::Wait::Until([this] { return released; });
        starting = false;
    }
    void ShowInterstitial(const std::string&, Done) override {}
    engine::Routine ShowAppOpen() override {
        appOpenAsked = true;
        co_return;
    }

    bool released = false;
    bool starting = false;
    bool appOpenAsked = false;
};

class GameUIManagerTest : public testing_support::ScreenFlowTest {
protected:
    // The hooks are assigned before the step at the end, so the manager's first frame already runs
    // against the recorders.
    void SetUp() override {
        BootMain();
        manager_ = &engine::GameObject::Create("GameUIManager").AddComponent<GameUIManager>();
        GameUIManager::Hooks& hooks = manager_->hooks;
        // The callback handed over is dropped without being called, so nothing that depends on the
        // main screen reporting back happens in these tests.
        hooks.showMainScreen = [this](GameUIManager::Callback) { calls_.push_back("showMainScreen"); };
        hooks.hideMainScreen = [this] { calls_.push_back("hideMainScreen"); };
        hooks.showResultScreen = [this](GameState state, const std::any& data) {
            calls_.push_back("showResultScreen " + std::string(game::ToString(state)) + " " + Text(data));
        };
        hooks.hideResultScreen = [this] { calls_.push_back("hideResultScreen"); };
        hooks.hideAllPopups = [this] { calls_.push_back("hideAllPopups"); };
        // to_string writes six decimals, so 1.5 becomes "1.500000" and the first three characters
        // leave "1.5".
        hooks.stopMusic = [this](float fade) { calls_.push_back("stopMusic " + std::to_string(fade).substr(0, 3)); };
        hooks.resumeMusic = [this](float fade) { calls_.push_back("resumeMusic " + std::to_string(fade).substr(0, 3)); };
        hooks.pauseMusic = [this] { calls_.push_back("pauseMusic"); };
        app().Step();
    }
    // The time scale is global, and tests here set it or let the game slow it; putting it back
    // keeps the next test at normal speed.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    GameUIManager* manager_ = nullptr;
    std::vector<std::string> calls_;
};

// No frame is stepped between entering a state and comparing, so the expected calls are those made
// inside the state change itself.
TEST_F(GameUIManagerTest, EachStateDrivesItsScreensAndMusic) {
    using Calls = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void()> enter;
        Calls expected;
    };
    // The rows share one manager and run in order, each starting from the state the row before
    // left. "Resume" is a second Play and counts as a resume only because "Pause" precedes it, so
    // moving rows changes what they test.
    const std::vector<Case> cases = {
        {"LoadMain", [] { GameStateManager::LoadMain(); }, {}},
        {"Idle", [] { GameStateManager::Idle(); }, {"showMainScreen", "hideResultScreen"}},
        {"Init", [] { GameStateManager::Init(); }, {"hideAllPopups"}},
        {"Ready", [] { GameStateManager::Ready(); }, {"stopMusic 1.5", "hideMainScreen"}},
        {"Play", [] { GameStateManager::Play(); }, {"resumeMusic 1.0"}},
        {"Pause", [] { GameStateManager::Pause(); }, {"pauseMusic"}},
        {"Resume", [] { GameStateManager::Play(); }, {"resumeMusic 1.0"}},
        {"WaitGameOver", [] { GameStateManager::WaitGameOver(); }, {"stopMusic 1.5"}},
        {"GameOver", [] { GameStateManager::GameOver(std::string("lost")); }, {"showResultScreen GameOver lost"}},
        {"RebornContinue", [] { GameStateManager::RebornContinue(); }, {"hideResultScreen"}},
        {"RebornCheckPoint", [] { GameStateManager::RebornCheckPoint(); }, {"hideResultScreen"}},
        {"WaitComplete", [] { GameStateManager::WaitComplete(); }, {"stopMusic 1.5"}},
        {"Complete", [] { GameStateManager::Complete(std::string("won")); }, {"showResultScreen Complete won"}},
        {"Next", [] { GameStateManager::Next(); }, {"showMainScreen", "hideResultScreen"}},
        {"InShop", [] { GameStateManager::GotoShop(); }, {"hideMainScreen"}},
        {"UpgradeRoom", [] { GameStateManager::GotoUpgradeRoom(); }, {}},
        // No catalogue, so the current song is none.
        {"Restart", [] { GameStateManager::Restart(); }, {"showMainScreen", "hideResultScreen"}},
    };
    for (const Case& c : cases) {
        calls_.clear();
        c.enter();
        EXPECT_EQ(calls_, c.expected) << c.name;
    }
}

TEST_F(GameUIManagerTest, LoadGameWithoutDataReturnsToIdle) {
    // Two ways of having no song: an any that holds nothing, and one that holds an entry without a
    // song in it. The second passes a type check and is caught only by looking inside.
    for (const std::any& data : {std::any(), std::any(game::DataManager::SceneEntry())}) {
        // Leaves Idle first; otherwise the second pass would start in the very state it expects to
        // end in.
        GameStateManager::Play();
        engine::LogCapture log;
        // Half speed makes the later check for 1.0 meaningful, since it can pass only if the time
        // scale was written.
        engine::Time::SetTimeScale(0.5f);
        GameStateManager::LoadGame(data);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Loadgame: data is null!"));
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Idle);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(GameUIManagerTest, LoadGameHidesTheMenuAndPreparesTheSong) {
    MakeSongReadyOnInit(true);
    auto song = std::make_shared<game::SceneData>();
    song->id = "song-1";
    GameStateManager::LoadGame(game::DataManager::SceneEntry(song));
    // Checked before any step, so the menu is hidden and the music fading as soon as LoadGame
    // returns, ahead of the scene load.
    EXPECT_EQ(calls_, (std::vector<std::string>{"hideMainScreen", "hideResultScreen", "stopMusic 0.2"}));
    // Loading takes a number of frames the test does not fix; the limit of 600 turns a load that
    // hangs into a failed check rather than an endless loop.
    for (int frame = 0; frame < 600 && GameStateManager::CurrentState() != GameState::Init; ++frame) app().Step();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Init);
    EXPECT_EQ(app().sceneManager().GetActiveScene()->name(), "3_Battle");
}

// The start-up routine has been waiting for the player record since the manager started.
TEST_F(GameUIManagerTest, StartUpOpensTheMenuWhileAdvertsStartAndTheAppOpenAdvertWaitsForThem) {
    const auto adverts = std::make_shared<HeldAdverts>();
    // The gateway is in place before the player record appears, because the record is what lets
    // the waiting start-up routine go on.
    game::AdvertGateway::instance = adverts;
    game::DataManager::gameData.emplace();
    for (int frame = 0; frame < 60 && GameStateManager::CurrentState() != GameState::Idle; ++frame) app().Step();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Idle);
    EXPECT_TRUE(adverts->starting) << "the menu came only after the advert networks had started";
    // Many more frames with the start-up still held show that the request really waits for it and
    // is not just a few frames late.
    app().Step(300);
    EXPECT_FALSE(adverts->appOpenAsked) << "the app-open advert was asked for before advertising was up";
    adverts->released = true;
    app().Step(2);
    EXPECT_FALSE(adverts->starting);
    EXPECT_TRUE(adverts->appOpenAsked);
}

TEST_F(GameUIManagerTest, GameOverSlowsTimeAfterAQuarterSecondThenRestoresIt) {
    GameStateManager::WaitGameOver();
    // At 60 frames a second 14 frames are 0.233 s, just short of the quarter second; the 10 that
    // follow make 0.4 s, inside the slow stretch.
    app().Step(14);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    app().Step(10);
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    app().Step(120);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The loading screen covers the way back from a song, not the first opening of the menu.
TEST_F(GameUIManagerTest, IdleShowsTheLoadingScreenOnlyAfterASong) {
    struct Case {
        const char* name;
        std::function<void()> before;
        bool covered;
    };
    const std::vector<Case> cases = {
        {"start-up", [] { GameStateManager::LoadMain(); }, false},
        {"result", [] { GameStateManager::Complete(); }, true},
        {"game over", [] { GameStateManager::GameOver(); }, true},
        {"play", [] { GameStateManager::Play(); }, true},
    };
    for (const Case& c : cases) {
        c.before();
        // The progress is static and keeps the value of the previous case, so each case starts
        // again from an empty bar.
        game::UILoadGame::currentProcess = 0.0f;
        GameStateManager::Idle();
        bool covered = false;
        const std::vector<std::string> withBackdrop{"1_Main", "2_Idle"};
        for (int frame = 0; frame < 300; ++frame) {
            app().Step();
            const bool hidden = game::UILoadGame::instance->Status() == game::UIAnimStatus::IsHide;
            // Remembers a cover seen on any frame, because by the time the loop ends the loading
            // screen is hidden again in every passing case.
            covered = covered || !hidden;
            // All three conditions are needed: the screen is also hidden before it appears, and
            // the scene list alone does not tell that the helper has finished.
            if (hidden && game::SceneHelper::isLoaded && SceneNames() == withBackdrop) break;
        }
        EXPECT_EQ(covered, c.covered) << c.name;
        EXPECT_EQ(SceneNames(), withBackdrop) << c.name;
        EXPECT_EQ(game::UILoadGame::instance->Status(), game::UIAnimStatus::IsHide) << c.name;
    }
}

}  // namespace
