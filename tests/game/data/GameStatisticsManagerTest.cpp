// The play statistics each game state adds: plays, streaks, level, wins and time played.
#include "game/data/GameStatisticsManager.h"

#include "engine/core/GameObject.h"
#include "game/flow/GameStateManager.h"
#include "tests/game/data/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using engine::DateTime;
using engine::TimeSpan;
using game::DataManager;
using game::GameStateManager;
using game::GameStatisticsManager;
using testing_support::DataManagerTest;

namespace {

// Drives the game state manager through whole songs and checks what the statistics manager adds to
// the user's record and to the current song. PlaySong walks the states from idle to a win or a
// loss, and the played time is simulated by moving the start time back, so no test has to wait.
// The tests share static managers, which the fixture sets up with loaded progress before each of
// them.
enum class Result { Win, Loss };

class GameStatisticsManagerTest : public DataManagerTest {
protected:
    GameStatisticsManagerTest() {
        engine::GameObject& main = engine::GameObject::Create("Main");
        main.AddComponent<GameStateManager>();
        main.AddComponent<GameStatisticsManager>();
        CreateManager();
        DataManager::Load();
    }

    // One song from the menu to its result screen, played for `seconds`.
    static void PlaySong(Result result, double seconds = 0) {
        GameStateManager::Idle();
        GameStateManager::Ready();
        GameStateManager::Play();
        // Must come after Play, which stamps the start time itself and would overwrite an earlier
        // value. Moving the start back by 42 seconds makes the song look 42 seconds long when it
        // ends.
        GameStatisticsManager::TimePlayInGameStart = DateTime::Now() - TimeSpan::FromSeconds(seconds);
        if (result == Result::Win) {
            GameStateManager::WaitComplete();
            GameStateManager::Complete();
        } else {
            GameStateManager::WaitGameOver();
            GameStateManager::GameOver();
        }
    }
};

}  // namespace

TEST_F(GameStatisticsManagerTest, StreaksAndLevel) {
    struct Case {
        std::vector<Result> results;
        std::int32_t winStreak;
        std::int32_t loseStreak;
        std::int32_t level;
    };
    // A win adds one to the win streak and the level and clears the lose streak; a loss does the
    // reverse for the streaks but leaves the level. Two losses and a win thus end with streaks 1
    // and 0 at level 1, and two wins and a loss with 0 and 1 at level 2.
    const std::vector<Case> cases{
        {{Result::Loss, Result::Loss, Result::Win}, 1, 0, 1},
        {{Result::Win, Result::Win, Result::Loss}, 0, 1, 2},
        {{Result::Win, Result::Win, Result::Win}, 3, 0, 3},
        {{Result::Loss, Result::Loss}, 0, 2, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The expected numbers count from zero, so no case may see the progress of the one before
        // it.
        Restart();
        DataManager::Load();
        for (const Result result : cases[i].results) PlaySong(result);
        EXPECT_EQ(User().WinStreak(), cases[i].winStreak);
        EXPECT_EQ(User().LoseStreak(), cases[i].loseStreak);
        EXPECT_EQ(User().level, cases[i].level);
    }
}

TEST_F(GameStatisticsManagerTest, EveryPlayCountsAlsoAfterAPause) {
    DataManager::set_CurrentScene(Songs().list[1]);
    GameStateManager::Ready();
    GameStateManager::Play();
    EXPECT_EQ(Songs().list[1]->count, 1);
    EXPECT_EQ(User().TotalPlay(), 1);
    const DateTime started = GameStatisticsManager::TimePlayInGameStart;
    EXPECT_LE(DateTime::Now() - started, TimeSpan::FromSeconds(1));

    // Moves the start back by a minute, so that the check below passes only if the second Play
    // stamps a new time. Otherwise the old stamp would look just as good.
    GameStatisticsManager::TimePlayInGameStart = started - TimeSpan::FromMinutes(1);
    GameStateManager::Pause();
    GameStateManager::Play();
    EXPECT_EQ(Songs().list[1]->count, 2);
    EXPECT_EQ(User().TotalPlay(), 2);
    EXPECT_GE(GameStatisticsManager::TimePlayInGameStart, started);
    EXPECT_EQ(Songs().list[0]->count, 0);
}

TEST_F(GameStatisticsManagerTest, AWinAddsTheSongsWinAndTimeALossOnlyTime) {
    DataManager::set_CurrentScene(Songs().list[0]);
    // The total is compared with its value before the songs, so the test does not depend on it
    // starting at zero.
    const std::int64_t firstStart = User().TotalTimePlay();

    PlaySong(Result::Loss, 42);
    EXPECT_EQ(User().TotalTimePlay(), firstStart + 42);
    EXPECT_EQ(User().TotalWin(), 0);
    EXPECT_EQ(Songs().list[0]->complete, 0);

    // Only whole seconds are added, so 90.5 counts as 90. The half second also leaves room for the
    // time the test itself takes.
    PlaySong(Result::Win, 90.5);
    EXPECT_EQ(User().TotalTimePlay(), firstStart + 42 + 90);
    EXPECT_EQ(User().TotalWin(), 1);
    EXPECT_EQ(Songs().list[0]->complete, 1);
    EXPECT_EQ(Songs().list[0]->count, 2);
    EXPECT_EQ(User().TotalPlay(), 2);
}

TEST_F(GameStatisticsManagerTest, WithoutProgressNothingIsCounted) {
    // Drops the progress the constructor loaded. The song must then run through all its states
    // without a user record, and without creating one.
    ForgetProcessState();
    PlaySong(Result::Win, 10);
    EXPECT_EQ(DataManager::UserData(), nullptr);
}

TEST_F(GameStatisticsManagerTest, ScoreAndPerfectTellOnlyChanges) {
    std::vector<int> scores;
    std::vector<int> perfects;
    GameStatisticsManager::OnScoreChanged.Add({this, [&scores](int value) { scores.push_back(value); }});
    GameStatisticsManager::OnPerfectChanged.Add({this, [&perfects](int value) { perfects.push_back(value); }});
    EXPECT_EQ(GameStatisticsManager::Score(), -1);
    // The score already is -1, so this call must not notify. Of the two calls with 300 only the
    // first is a change, which leaves a single entry in scores.
    GameStatisticsManager::set_Score(-1);
    GameStatisticsManager::set_Score(300);
    GameStatisticsManager::set_Score(300);
    GameStatisticsManager::set_Perfect(2);
    EXPECT_EQ(scores, std::vector<int>{300});
    EXPECT_EQ(perfects, std::vector<int>{2});
    EXPECT_EQ(GameStatisticsManager::Perfect(), 2);
}

// A record at the top of a counter's range (an old save, an edited one) keeps the top
// instead of wrapping round into a negative count.
TEST_F(GameStatisticsManagerTest, CountersStopAtTheTopOfTheirRange) {
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    DataManager::set_CurrentScene(Songs().list[1]);
    Songs().list[1]->count = kTop;
    Songs().list[1]->complete = kTop;
    User().set_TotalPlay(std::numeric_limits<std::int64_t>::max());
    User().set_TotalWin(kTop);
    User().set_WinStreak(kTop);
    User().level = kTop;

    // One win touches all six counters set above, each already at its maximum.
    PlaySong(Result::Win);

    EXPECT_EQ(Songs().list[1]->count, kTop);
    EXPECT_EQ(Songs().list[1]->complete, kTop);
    EXPECT_EQ(User().TotalPlay(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(User().TotalWin(), kTop);
    EXPECT_EQ(User().WinStreak(), kTop);
    EXPECT_EQ(User().level, kTop);

    // Set only now, because the win above clears the lose streak.
    User().set_LoseStreak(kTop);
    User().set_WinStreak(0);
    PlaySong(Result::Loss);
    EXPECT_EQ(User().LoseStreak(), kTop);
}
