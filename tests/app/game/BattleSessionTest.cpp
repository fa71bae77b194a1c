// The battle session in-process, without a display: a song played to its end, played again
// after a restart with everything fresh, and the quit box leaving the game.
#include "app/game/BattleSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/media/OggEncoder.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/game/support/GameplayState.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// "Tiny": 61 s of a soft tone and four notes, three of them the player's.
class BattleSessionTest : public ::testing::Test {
protected:
    // Builds the folder the session is pointed at. The chart comes from the fixtures and the sound
    // is made here and encoded beside it. Both files take their names from the folder's title, the
    // chart's in lower case.
    void SetUp() override {
        const fs::path song = dir_.path() / "Tiny";
        fs::create_directories(song);
        fs::copy_file(testing_support::SourceDir() / "tests/fixtures/e2e/tiny.json", song / "tiny.json");
        constexpr int kRate = 22050;
        // One float for each sample of the single channel: 22050 * 61 = 1,345,050. The cast comes
        // before the product, so it is reckoned in std::size_t.
        std::vector<float> samples(static_cast<std::size_t>(kRate) * 61);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.2f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * static_cast<float>(i) / kRate);
        const auto ogg = engine::OggEncoder::Encode(engine::AudioClip("Tiny", 1, kRate, samples), 0.0f);
        testing_support::WriteFile(song / "Tiny_Inst.ogg", std::string(ogg.begin(), ogg.end()));
        options_.songFolder = song;
        options_.headless = true;
        options_.display = false;
        options_.autoplay = true;
    }

    // Frames until the song ends, bounded well past its length.
    static bool PlayToTheEnd(game::BattleSession& session) {
        // Each run has to be started before its first frame, and so does the one after a restart.
        session.StartPlaying();
        // 60 * 70 = 4200 frames, which is 70 s at 60 frames a second for a song of 61 s. PlayFrame
        // also returns false once the game has been left, so true from here does not by itself
        // mean that the song ran out.
        for (int frame = 0; frame < 60 * 70; ++frame)
            if (!session.PlayFrame()) return true;
        return false;
    }

    // Members are destroyed in reverse order, so this one goes last, after the folder and the
    // options. A session local to a test is gone before all three.
    testing_support::ForgottenState<testing_support::ForgetGameplayState> forgotten_;
    testing_support::TempDir dir_;
    game::BattleSession::Options options_;
};

TEST_F(BattleSessionTest, ARestartPlaysTheSongAgainFromAFreshStart) {
    game::BattleSession session(options_);
    ASSERT_TRUE(PlayToTheEnd(session));
    // Held by value, so the second run cannot change what it is compared with.
    const auto first = session.Result();
    EXPECT_EQ(first["player"]["totalSicks"], 3);
    EXPECT_GT(first["health"].get<float>(), game::Song::kStartHealth);

    game::GameStateManager::Restart();
    ASSERT_TRUE(PlayToTheEnd(session));
    // The whole result is compared, so a count carried over would show: six Sicks in place of
    // three, for instance.
    EXPECT_EQ(session.Result(), first) << "health, statistics and opponent counts start again";
    EXPECT_FALSE(session.hasQuit());
}

TEST_F(BattleSessionTest, AMissingOrBrokenChartFailsAtOnceSayingWhy) {
    struct Case {
        const char* chart;  // null: no chart file at all
        const char* says;
    };
    const fs::path chart = options_.songFolder / "tiny.json";
    for (const Case c : {Case{nullptr, "no chart command-line/Tiny/tiny"},
                         Case{"{\"song\": {\"notes\": 5}}", "the chart cannot be built: "}}) {
        // Removing a file that is not there is no error, so the second round passes here although
        // the first has already taken the chart away.
        fs::remove(chart);
        if (c.chart) testing_support::WriteFile(chart, c.chart);
        game::BattleSession session(options_);
        try {
            session.StartPlaying();
            // Records the failure without returning, so the other case still runs.
            ADD_FAILURE() << "prepared without a chart to play";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST_F(BattleSessionTest, LeavingThroughTheQuitBoxEndsTheGame) {
    game::BattleSession session(options_);
    session.StartPlaying();
    // 300 frames are about 5 s of the 61 s song, so a false from the next frame cannot be the song
    // running out.
    for (int frame = 0; frame < 60 * 5; ++frame) ASSERT_TRUE(session.PlayFrame());
    // What the quit box's YES does.
    game::GameStateManager::LoadGame({});
    EXPECT_FALSE(session.PlayFrame());
    // Tells leaving the game from a song that ended, as PlayFrame returns false for both.
    EXPECT_TRUE(session.hasQuit());
}

}  // namespace
