// From Init to the music: loading, the real second after Ready, the count-down, and the Plays that skip it.
#include "game/gameplay/IngameManager.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/flow/GameStateManager.h"
#include "tests/game/gameplay/support/BattleTestScene.h"

using game::GameState;
using game::GameStateManager;
using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;

namespace {

// Records every count-down post with the game time it came at. The fixture does not create the
// manager, because the tests differ in what must be in place before it: a stage callback, or a
// state listener that has to be subscribed earlier.
class IngameManagerTest : public testing::Test {
protected:
    struct Post {
        int value;
        double gameTime;
    };

    IngameManagerTest() {
        // Registered before any manager exists, so the first number cannot slip by. The any_cast
        // throws if a post carries anything but an int.
        game::EventDispatcher::Instance()->RegisterListener(
            game::EventID::OnGameReady,
            {this, [this](const std::any& data) { posts_.push_back({std::any_cast<int>(data), engine::Time::time()}); }},
            game::DispatcherType::Normal);
    }

    void AddManager() { engine::GameObject::Create("IngameManager").AddComponent<game::IngameManager>(); }

    // Into Play through Init and Ready, as tapping the panel does; the song is not loaded.
    void EnterPlay(const std::any& data = false) {
        GameStateManager::LoadGame();
        GameStateManager::Play(data);
    }

    BattleTestScene scene_{SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}}))};
    std::vector<Post> posts_;
};

TEST_F(IngameManagerTest, InitLoadsAndPreparesTheSongThenReadyPlaysAfterARealSecondAndCountsDown) {
    scene_.meta().background = "stages/rooftop";
    scene_.meta().backgroundOffset = {0.5f, -1.0f};
    std::string stage;
    // The callback flattens both arguments into one string, so a single comparison below checks
    // the background and the offset together.
    engine::GameObject::Create("IngameManager").AddComponent<game::IngameManager>().setupStage =
        [&stage](const std::string& background, engine::Vector2 offset) {
            stage = background + " " + offset.ToString();
        };
    GameStateManager::LoadGame();
    GameStateManager::Init();
    // The audio is read and decoded on worker threads: real time between frames.
    for (int frame = 0; frame < 2000 && !game::Song::InitSongDone; ++frame) {
        // At 2 ms a round, 2000 rounds give the workers at least four real seconds; after that the
        // assertion below fails instead of the test hanging.
        scene_.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(game::Song::InitSongDone);
    EXPECT_EQ(stage, "stages/rooftop " + engine::Vector2(0.5f, -1.0f).ToString());
    EXPECT_TRUE(scene_.song().songSetupDone);
    EXPECT_FALSE(scene_.song().songStarted);

    // With game time frozen, only a timer on unscaled time can get from Ready to Play. 59 frames
    // of 1/60 s make 0.983 s, and the 60th completes the second.
    engine::Time::SetTimeScale(0);
    GameStateManager::Ready(false);
    scene_.Step(59);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Ready);
    scene_.Step();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play) << "one real second, whatever the time scale";
    engine::Time::SetTimeScale(1);

    ASSERT_EQ(posts_.size(), 1u);
    EXPECT_EQ(posts_[0].value, 3);
    // Three seconds of frames plus two spare for rounding. The 3 is already out, so 2, 1 and 0
    // follow and make four posts.
    scene_.Step(60 * 3 + 2);
    ASSERT_EQ(posts_.size(), 4u);
    for (std::size_t i = 1; i < posts_.size(); ++i) {
        EXPECT_EQ(posts_[i].value, 3 - static_cast<int>(i));
        EXPECT_NEAR(posts_[i].gameTime - posts_[i - 1].gameTime, 1.0, 1e-9) << "one game second apart";
    }
    EXPECT_TRUE(scene_.song().songStarted) << "GO starts the song";
}

TEST_F(IngameManagerTest, PlayFromPauseOrWithTheReviveFlagCountsNothing) {
    AddManager();
    EnterPlay(true);
    scene_.Step(300);
    // The flag is false this time, so only the previous state, Pause, can hold the count-down
    // back. The 300 frames are 5 s, longer than a full count.
    GameStateManager::Pause();
    GameStateManager::Play(false);
    scene_.Step(300);
    EXPECT_TRUE(posts_.empty());
    EXPECT_FALSE(scene_.song().songStarted);

    GameStateManager::Ready();
    // Just long enough to reach Play, where 3 is posted at once; 2 is still a second away, hence
    // exactly one post.
    scene_.Step(60);
    ASSERT_EQ(GameStateManager::CurrentState(), GameState::Play);
    EXPECT_EQ(posts_.size(), 1u) << "a Ready without data counts as not revived";
}

TEST_F(IngameManagerTest, LeavingPlayBeforeTheFirstStepPostsNothingAndNeverStartsTheSong) {
    // Subscribed first, this listener moves the game on before the manager hears of Play.
    const auto leave = [](GameState current, GameState, const std::any&) {
        // Changes state from inside the notification of Play, while the state manager is still
        // telling its listeners.
        if (current == GameState::Play) GameStateManager::Idle();
    };
    // Must stay ahead of AddManager, since the order of subscription is what this test is about.
    GameStateManager::OnStateChanged.Add({this, leave});
    AddManager();
    EnterPlay();
    scene_.Step(300);
    // The event is static, so a listener left in it would outlast this test and its fixture.
    GameStateManager::OnStateChanged.Remove({this, leave});
    EXPECT_TRUE(posts_.empty());
    EXPECT_FALSE(scene_.song().songStarted);
}

}  // namespace
