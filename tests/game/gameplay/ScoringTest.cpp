// What hits and misses do to score, health and combo, and how a song ends: won or lost, stars, coins, best score.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include "game/core/EventDispatcher.h"
#include "game/data/GameStatisticsManager.h"
#include "game/gameplay/GameCompleteResultDatum.h"
#include "game/gameplay/IIngameStats.h"
#include "game/gameplay/NoteHitParticleDatum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;
using game::GameState;

// Stands in for the in-game display and keeps each pushed pair of health fraction and score in
// order, so a test can check both the latest values and how often the song pushed.
class StatsView : public game::IIngameStats {
public:
    void UpDateStats(float healthFill, std::int32_t score) override { updates.emplace_back(healthFill, score); }
    std::vector<std::pair<float, std::int32_t>> updates;
};

// Collects what the song announces on the event bus. It is a component because listeners are
// registered on behalf of one; events posted before Listen() are not recorded.
struct Recorder : engine::Component {
    std::vector<game::NoteHitParticleDatum> hits;
    int endings = 0;
    void Listen() {
        game::RegisterListener(*this, game::EventID::OnNoteHited, game::EventCallback(this, [this](const std::any& payload) {
            // The cast needs the exact payload type: a note-hit event posted with any other
            // payload would throw std::bad_any_cast here.
            hits.push_back(std::any_cast<game::NoteHitParticleDatum>(payload));
        }));
        game::RegisterListener(*this, game::EventID::OnSongPlayEndingNotice,
                               game::EventCallback(this, [this](const std::any&) { ++endings; }));
    }
};

// Gives the three difficulties the same chart, so that differences between their results come from
// the scoring rules and not from the notes.
SongFiles AllDifficulties(const std::string& chart) {
    SongFiles files = SongFiles::Normal(chart);
    files.easy = chart;
    files.hard = chart;
    return files;
}

// Valid only after a win. A lost song leaves the state data empty, and the cast would then throw.
game::GameCompleteResultDatum Result() {
    return std::any_cast<game::GameCompleteResultDatum>(game::GameStateManager::stateChangedData);
}

TEST(ScoringTest, HitsAndMissesPerDifficulty) {
    struct Step {
        int early;  // ms the press comes before the note; a miss when absent
        bool press;
    };
    // Miss (score stays at 0), Sick, Good, Bad, miss, Sick.
    const std::vector<Step> steps = {{0, false}, {0, true}, {150, true}, {250, true}, {0, false}, {40, true}};
    // Expected score after each step. On easy a hit adds 100 and a miss takes 150: 0, 100, 200,
    // 300, 150, 250. Normal uses 150 and 180, hard 250 and 320. The grade of a hit does not change
    // its points, and the opening miss is floored at 0. The mixed case of the names checks that
    // the difficulty is matched whatever its case.
    struct Expected {
        const char* difficulty;
        std::vector<int> scores;
    };
    const std::vector<Expected> cases = {{"easy", {0, 100, 200, 300, 150, 250}},
                                         {"Normal", {0, 150, 300, 450, 270, 420}},
                                         {"HARD", {0, 250, 500, 750, 430, 680}}};
    // Starts from 100 and is the same on every difficulty: a miss takes 4, Sick gives 4, Good 2
    // and Bad 1, hence 96, 100, 102, 103, 99, 103.
    const std::vector<float> health = {96, 100, 102, 103, 99, 103};
    // Any grade of hit extends the combo, even Bad; a miss sets it back to 0.
    const std::vector<int> combo = {0, 1, 2, 3, 0, 1};
    std::vector<std::string> notes;
    // A note is written as time in ms, lane and hold length. Notes stand a second apart, so the
    // miss wait of 300 ms and the earliest press, 250 ms ahead, never reach into a neighbour's
    // step.
    for (std::size_t i = 0; i < steps.size(); ++i) notes.push_back("[" + std::to_string(5000 + 1000 * static_cast<int>(i)) + ", 0, 0]");
    const std::string chart = ChartText({{true, notes}});

    for (const Expected& c : cases) {
        SCOPED_TRACE(c.difficulty);
        BattleTestScene scene(AllDifficulties(chart));
        // Chosen before the song is prepared, since the notes and scoring of the play depend on
        // it.
        game::DataManager::currentDifficult = c.difficulty;
        StatsView view;
        scene.song()._uiIngame = &view;
        scene.PrepareAndStart();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const int time = 5000 + 1000 * static_cast<int>(i);
            if (steps[i].press) {
                // Presses ahead of the note by the step's lead: the Good note at 7000 is pressed
                // at 6850, the Bad one at 8000 at 7750.
                scene.StepToSongClock(time - steps[i].early);
                scene.button(0).OnKeyInputPressed();
                // Released at once so that the next step's press is a new one.
                scene.button(0).OnKeyReleased();
            } else {
                // No press at all; 300 ms after its time the note has passed its limit and counts
                // as missed.
                scene.StepToSongClock(time + 300);
            }
            const game::PlayerStat& stats = scene.song().playerOneStats;
            EXPECT_EQ(stats.currentScore, c.scores[i]) << "after step " << i;
            EXPECT_EQ(scene.song().health, health[i]) << "after step " << i;
            EXPECT_EQ(stats.currentCombo, combo[i]) << "after step " << i;
            ASSERT_FALSE(view.updates.empty());
            // The display gets health as a share of the full bar of 200, so 96 arrives as 0.48.
            EXPECT_EQ(view.updates.back(), std::make_pair(health[i] / 200.0f, c.scores[i]));
        }
        const game::PlayerStat& stats = scene.song().playerOneStats;
        EXPECT_EQ(stats.highestCombo, 3);
        EXPECT_EQ(stats.hitNotes, 4);
        EXPECT_EQ(stats.missedHits, 2);
        // Every judged note counts here, hit or missed: 4 + 2.
        EXPECT_EQ(stats.totalNoteHits, 6);
        EXPECT_EQ(stats.totalSicks, 2);
        EXPECT_EQ(stats.totalGoods, 1);
        EXPECT_EQ(stats.totalBads, 1);
        // One push per judgement and none from starting the song.
        EXPECT_EQ(view.updates.size(), 6U);
    }
}

TEST(ScoringTest, HoldPiecesScoreButGiveNoHealthOrStatistics) {
    // A hold of 625 ms is cut into pieces 125 ms apart, so the head at 5000 is followed by five
    // pieces, the last at 5625.
    BattleTestScene scene(AllDifficulties(ChartText({{true, {"[5000, 2, 625]"}}})));
    game::DataManager::currentDifficult = "hard";
    // Auto play does the hitting, so no button is touched in this test.
    game::DataManager::isAutoPlay = true;
    auto& recorder = engine::GameObject::Create("Recorder").AddComponent<Recorder>();
    recorder.Listen();
    scene.PrepareAndStart();
    // Just past the last piece, while the singer still holds the Up pose.
    scene.StepToSongClock(5640);
    EXPECT_EQ(scene.mainController()->CurrentState(), game::eCharacterState::Up);
    const game::PlayerStat& stats = scene.song().playerOneStats;
    // Each piece scores as much as the head on hard: 250 + 1250 = 1500.
    EXPECT_EQ(stats.currentScore, 250 + 5 * 250);
    // 100 + 4; had the pieces counted too, health would have risen further.
    EXPECT_EQ(scene.song().health, 104.0f) << "the head's Sick only";
    EXPECT_EQ(stats.hitNotes, 1);
    EXPECT_EQ(stats.totalNoteHits, 1);
    EXPECT_EQ(stats.highestCombo, 1);
    // Pieces announce their hits as the head does, one event each, although the statistics above
    // count a single note.
    ASSERT_EQ(recorder.hits.size(), 6U);
    const engine::Vector3 anchor = scene.song().player1Up->position();
    for (std::size_t i = 0; i < recorder.hits.size(); ++i) {
        EXPECT_EQ(recorder.hits[i].position, anchor);
        EXPECT_EQ(recorder.hits[i].noteIndex, 2);
        // Index 0 is the head and 1 to 5 are the pieces; only the last carries the end flag.
        EXPECT_EQ(recorder.hits[i].isSubNote, i > 0);
        EXPECT_EQ(recorder.hits[i].isLasSubNote, i == 5);
    }
}

TEST(ScoringTest, HealthIsBoundedAndAnEmptyBarEndsTheSongAsADeath) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]", "[6000, 1, 0]"}}})));
    scene.PrepareAndStart();
    // Three below the full bar, so a Sick worth 4 overshoots it.
    scene.song().health = 197.0f;
    scene.StepToSongClock(4990);
    scene.button(0).OnKeyInputPressed();
    // The hit itself does not clamp: 197 + 4 stands at 201 until the song's next frame brings it
    // back to 200.
    EXPECT_EQ(scene.song().health, 201.0f);
    scene.Step();
    EXPECT_EQ(scene.song().health, 200.0f);

    // Exactly the cost of one miss, so the unpressed note at 6000 empties the bar.
    scene.song().health = 4.0f;
    scene.StepToSongClock(6300);
    EXPECT_EQ(scene.song().health, 0.0f);
    EXPECT_TRUE(scene.song().isDead) << "in the frame of the miss that emptied the bar";
    EXPECT_FALSE(scene.song().songSetupDone);
    EXPECT_EQ(game::GameStateManager::CurrentState(), GameState::WaitGameOver);
    EXPECT_EQ(scene.mainController()->CurrentState(), game::eCharacterState::Sad);
}

TEST(ScoringTest, ADeathSilencesEveryTrackOfTheSong) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    auto& second = engine::GameObject::Create("Music 2").AddComponent<engine::AudioSourceComponent>();
    scene.song().musicSources.emplace_back(second);
    scene.Prepare();
    // The clip can be assigned only between the two calls: preparing the song makes it available,
    // and starting plays it.
    second.SetClip(scene.song().musicClip);
    scene.Start();
    scene.Step();
    std::vector<engine::AudioSourceComponent*> tracks{scene.song().Instrumental(), &second, scene.song().vocalSource.get()};
    // Makes sure that all three were audible, or the silence checked below would prove nothing.
    for (const engine::AudioSourceComponent* track : tracks) ASSERT_TRUE(track->isPlaying()) << track->name();

    scene.song().health = 0.0f;
    // Writing the health field does nothing by itself; the song notices the empty bar in its next
    // frame.
    scene.Step();
    ASSERT_TRUE(scene.song().isDead);
    for (const engine::AudioSourceComponent* track : tracks) EXPECT_FALSE(track->isPlaying()) << track->name();
}

TEST(ScoringTest, StarsComeFromTheHitRatio) {
    // The ratio is hits over judged notes, with inclusive limits: 0.5 gives one star, 0.7 two and
    // 0.8 three. Both 7 of 10 and 14 of 20 must reach the second star, 499 of 1000 falls just
    // short of the first, and a song with nothing judged has ratio 0 instead of a division by
    // zero.
    struct Case {
        int hit;
        int judged;
        float ratio;
        int stars;
    };
    const std::vector<Case> cases = {{10, 20, 0.5f, 1}, {8, 10, 0.8f, 3}, {7, 10, 0.7f, 2}, {14, 20, 0.7f, 2},
                                     {4, 10, 0.4f, 0},  {0, 0, 0.0f, 0},   {10, 10, 1.0f, 3}, {499, 1000, 0.499f, 0}};
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    scene.PrepareAndStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hit) + " of " + std::to_string(c.judged));
        scene.song().playerOneStats.hitNotes = c.hit;
        scene.song().playerOneStats.totalNoteHits = c.judged;
        // Above the starting 100, so each end is a win and leaves a result to read.
        scene.song().health = 150.0f;
        scene.song().OnSongEndHandler();
        EXPECT_EQ(Result().starRating, c.stars);
        EXPECT_FLOAT_EQ(Result().correctRatio, c.ratio);
    }
    // The last cases end on 3 and then 0 stars, so a store that kept the latest rating would fail
    // here.
    EXPECT_EQ(game::DataManager::ScenesAsset->GetBestRatingStarNumber("normal", "tests_test_song"), 3)
        << "the best of the song's ends";
}

TEST(ScoringTest, ASongEndedBelowStartingHealthIsLostButKeepsItsStars) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    game::DataManager::currentDifficult = "hard";
    // A leftover amount, so that the 0 expected below shows a reset and not a value nobody
    // touched.
    game::GameStatisticsManager::cashEarn = 77;
    scene.PrepareAndStart();
    scene.song().playerOneStats.hitNotes = 9;
    scene.song().playerOneStats.totalNoteHits = 10;
    // Just under the starting 100, which is the limit between winning and losing. Nine of ten is
    // still a three-star ratio.
    scene.song().health = 99.9f;
    scene.song().OnSongEndHandler();
    EXPECT_EQ(game::GameStateManager::CurrentState(), GameState::WaitGameOver);
    // A loss passes no result along with the state change.
    EXPECT_FALSE(game::GameStateManager::stateChangedData.has_value());
    EXPECT_EQ(game::DataManager::ScenesAsset->GetBestRatingStarNumber("hard", "tests_test_song"), 3);
    EXPECT_EQ(scene.mainController()->CurrentState(), game::eCharacterState::Sad);
    EXPECT_EQ(game::GameStatisticsManager::cashEarn, 0) << "reset when the play was prepared, not paid for a loss";
}

TEST(ScoringTest, AWonSongPaysCoinsForItsHitsLessItsMisses) {
    // Eight hits bring 120 coins. A loss of -7 adds 14 for the two misses, giving 134; 20 takes
    // 40, leaving 80; 100 would give -80, which becomes 0.
    struct Case {
        int lossPerMiss;
        int expected;
    };
    // Normal: 15 per hit. The built-in loss of -7 pays for misses; a positive loss is floored at 0.
    for (const Case c : {Case{-7, 8 * 15 + 2 * 7}, Case{20, 8 * 15 - 2 * 20}, Case{100, 0}}) {
        SCOPED_TRACE(c.lossPerMiss);
        BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
        // Entry 1 is the one Normal uses.
        game::DataManager::GameConfig()->coinLosePerMiss[1] = c.lossPerMiss;
        scene.PrepareAndStart();
        game::PlayerStat& stats = scene.song().playerOneStats;
        stats.hitNotes = 8;
        stats.missedHits = 2;
        stats.totalNoteHits = 10;
        stats.currentScore = 1234;
        // Health was never changed from its starting 100, and exactly that much is enough to win.
        scene.song().OnSongEndHandler();
        EXPECT_EQ(game::GameStatisticsManager::cashEarn, c.expected);
        EXPECT_EQ(game::GameStateManager::CurrentState(), GameState::WaitComplete);
        EXPECT_EQ(Result().score, 1234);
        EXPECT_EQ(Result().starRating, 3);
        EXPECT_EQ(scene.mainController()->CurrentState(), game::eCharacterState::Idle);
    }
}

// The event bus lives once per process, so each forced end gets its own test.
void ForceOver(bool win, GameState state, float health) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    scene.PrepareAndStart();
    // Set by hand: the chart has a single note, so these hits cannot come from play.
    scene.song().playerOneStats.hitNotes = 60;
    // The event is handled before PostEvent returns, so the checks follow without a step. The
    // payload is a bool, true for a win.
    game::EventDispatcher::Instance()->PostEvent(game::EventID::OnGameForceOver, std::any(win));
    EXPECT_EQ(scene.song().health, health);
    EXPECT_EQ(scene.song().playerOneStats.totalNoteHits, 100);
    // A forced end scores all 100 notes it counts as judged, at Normal's 150 each, and not just
    // the 60 hits.
    EXPECT_EQ(scene.song().playerOneStats.currentScore, 150 * 100);
    EXPECT_EQ(game::GameStateManager::CurrentState(), state);
    // Won or lost, the stars are stored: 60 of 100 is 0.6, between the limits for one and two
    // stars.
    EXPECT_EQ(game::DataManager::ScenesAsset->GetBestRatingStarNumber("normal", "tests_test_song"), 1)
        << "60 hit of the 100 judged";
}

TEST(ScoringTest, AForcedWinFillsTheBar) { ForceOver(true, GameState::WaitComplete, 200.0f); }

TEST(ScoringTest, AForcedLossLeavesATenthOfStartingHealth) { ForceOver(false, GameState::WaitGameOver, 10.0f); }

TEST(ScoringTest, AForcedWinWithNothingHitGivesNoStar) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]"}}})));
    scene.PrepareAndStart();
    game::EventDispatcher::Instance()->PostEvent(game::EventID::OnGameForceOver, std::any(true));
    // The forced end still counts 100 notes as judged, so the ratio is 0 of 100 even though the
    // score is full.
    EXPECT_EQ(Result().starRating, 0);
    EXPECT_EQ(Result().correctRatio, 0.0f);
}

TEST(ScoringTest, TheEndOfTheMusicEndsTheSongOnceAndKeepsTheBestScore) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]", "[5500, 1, 200]"}}, {false, {"[8000, 2, 0]"}}})));
    auto& recorder = engine::GameObject::Create("Recorder").AddComponent<Recorder>();
    recorder.Listen();
    // Written out in full to pin the form of the stored key; a change to it would lose players'
    // saved scores.
    const std::string key = "Test SongTestsnormal0";
    // Lower than the 300 this play earns, so it has to be replaced.
    engine::Preferences::SetInt(key, 140);
    scene.PrepareAndStart();
    for (const int lane : {0, 1}) {
        // Each press comes 10 ms early: 4990 for the note at 5000, 5490 for the one at 5500.
        scene.StepToSongClock(4990 + 500 * lane);
        scene.button(lane).OnKeyInputPressed();
        // Letting go at once leaves the hold of lane 1 unheld after its head.
        scene.button(lane).OnKeyReleased();
    }
    // Past the hold, but before the opponent's note at 8000, so the song is cut off with part of
    // the chart unplayed.
    scene.StepToSongClock(6000);
    scene.SkipMusicToEnd();
    // The end is noticed while stepping, not inside the skip; songSetupDone turning false marks
    // it.
    ASSERT_TRUE(scene.StepUntil([&scene] { return !scene.song().songSetupDone; }, 30));
    EXPECT_EQ(recorder.endings, 1);
    EXPECT_EQ(game::GameStateManager::CurrentState(), GameState::WaitComplete);
    // 2 × 150: the hold's head scores, and its missed piece takes nothing off.
    EXPECT_EQ(engine::Preferences::GetInt(key), 300) << "two heads; the unheld pieces passed";
    for (int lane = 0; lane < 4; ++lane) EXPECT_EQ(scene.LiveNotes(true, lane) + scene.LiveNotes(false, lane), 0);
    // Having no live notes is not enough: every note object must also be back in its pool for the
    // next play.
    for (int lane = 0; lane < 4; ++lane) EXPECT_EQ(scene.tapPool(lane).CountTaken(), 0);
    EXPECT_EQ(scene.holdPool().CountTaken(), 0);
    EXPECT_FALSE(scene.song().player1Notes->activeSelf());
    EXPECT_FALSE(scene.song().player2Notes->activeSelf());
    // Further frames after the end must not announce it again.
    scene.Step(10);
    EXPECT_EQ(recorder.endings, 1);
}

TEST(ScoringTest, ABestScoreIsStoredOnlyWhenHigher) {
    // A missing score counts as 0, and only a strictly higher one is written: 0 over nothing
    // stores nothing, and an equal 150 changes nothing. The last case needs each new scene to
    // begin without a stored score, as the case before it leaves 300.
    struct Case {
        int stored;  // -1: nothing stored
        int score;
        int expected;  // -1: still nothing stored
    };
    for (const Case c : {Case{-1, 0, -1}, Case{150, 150, 150}, Case{300, 150, 300}, Case{-1, 150, 150}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " then " + std::to_string(c.score));
        // The note comes after the music: skipping to the end moves the song clock past it,
        // and its miss must not change the score set here.
        BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[120000, 0, 0]"}}})));
        scene.PrepareAndStart();
        // The key names the song and difficulty being played, known once the song is prepared.
        const std::string key = game::Song::BestScoreKey();
        // Written after preparation, so the song has to read the stored value when it ends; one
        // read earlier would miss the 300 and let 150 replace it.
        if (c.stored >= 0) engine::Preferences::SetInt(key, c.stored);
        scene.song().playerOneStats.currentScore = c.score;
        scene.SkipMusicToEnd();
        ASSERT_TRUE(scene.StepUntil([&scene] { return !scene.song().songSetupDone; }, 30));
        // Asks for the key itself, since a stored 0 and no entry could look alike when read.
        EXPECT_EQ(engine::Preferences::HasKey(key), c.expected >= 0);
        if (c.expected >= 0) {
            EXPECT_EQ(engine::Preferences::GetInt(key), c.expected);
        }
    }
}

}  // namespace
