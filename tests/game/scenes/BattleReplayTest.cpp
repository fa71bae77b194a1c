// RETRY after RETRY in one process: the battle scene is built anew on the same main scene, whose
// object pool outlives every battle's note and pop-up templates.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioClip.h"
#include "engine/media/OggEncoder.h"
#include "engine/platform/AppPaths.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/UI_Ingame.h"
#include "game/scenes/SceneNames.h"
#include "game/ui/UIAnimStatus.h"
#include "tests/game/scenes/HostFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "replay/Short";
// The shortest music a song may have; the chart is over after five seconds of it.
constexpr int kMusicSeconds = 61;
constexpr std::int64_t kChartOverMs = 5000;
// Taps and holds on both sides, and combos past ten, so that every note pool and pop-up is used.
constexpr const char* kChart = R"({"song": {"song": "Short", "bpm": 120, "speed": 2, "needsVoices": false,
  "player1": "bf", "player2": "luna", "notes": [
  {"mustHitSection": true, "sectionNotes": [[3100, 0, 0], [3200, 1, 0], [3300, 2, 375], [3400, 3, 0], [3500, 0, 0],
    [3600, 1, 0], [3650, 4, 0], [3700, 2, 0], [3800, 3, 250], [3900, 0, 0], [3950, 5, 250], [4000, 1, 0], [4100, 2, 0],
    [4150, 6, 0], [4200, 3, 0]]},
  {"mustHitSection": false, "sectionNotes": [[4300, 0, 0], [4350, 4, 0], [4400, 2, 250], [4450, 6, 0]]}]}})";

class BattleReplay : public testing_support::HostTest {
protected:
    BattleReplay() {
        // The packaged resources with the short song beside them.
        const fs::path original = engine::AppPaths::AssetsFolder();
        for (const auto& entry : fs::directory_iterator(original)) fs::create_symlink(entry.path(), assets_.path() / entry.path().filename());
        const fs::path song = assets_.path() / kFolder;
        fs::create_directories(song);
        testing_support::WriteFile(song / "short.json", kChart);
        constexpr int kRate = 22050;
        std::vector<float> samples(static_cast<std::size_t>(kRate) * kMusicSeconds);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.2f * std::sin(2.0f * std::numbers::pi_v<float> * 330.0f * static_cast<float>(i) / kRate);
        const auto ogg = engine::OggEncoder::Encode(engine::AudioClip("Short", 1, kRate, samples), 0.0f);
        testing_support::WriteFile(song / "Short_Inst.ogg", std::string(ogg.begin(), ogg.end()));
        previousAssets_ = original;
        engine::AppPaths::SetAssetsFolder(assets_.path());
        // One device per process: another test may have left its own open.
        if (!engine::AudioDevice::current()) audio_ = std::make_unique<engine::AudioDevice>(engine::AudioDeviceMode::Loopback);
    }

    ~BattleReplay() override {
        game::DataManager::isAutoPlay = false;
        engine::AppPaths::SetAssetsFolder(previousAssets_);
    }

    void BootOnTheShortSong() {
        ASSERT_TRUE(Boot());
        // The music runs out only as fast as the loopback device is mixed.
        host().app().AddFrameHook(engine::FramePhase::Render, [] {
            if (engine::AudioDevice* device = engine::AudioDevice::current()) device->Render(engine::AudioDevice::kFrequency / 60);
        });
        std::shared_ptr<game::SceneData> song;
        for (const auto& entry : game::DataManager::ScenesAsset->list)
            if (entry && entry->songName == "Starlight") song = std::make_shared<game::SceneData>(*entry);
        ASSERT_NE(song, nullptr);
        song->songName = "Short";
        song->songFolderDir = kFolder;
        song->songURL.clear();
        song->voiceURL.clear();
        song->id = "tests_short";
        game::DataManager::set_CurrentScene(song);
        game::DataManager::currentDifficult = "normal";
        game::DataManager::isAutoPlay = true;
    }

    // Loads the battle, prepares the song, taps to play and autoplays its chart; then the rest of
    // the music is skipped, so that it runs out and ends the song.
    void PlayOnce() {
        host().app().sceneManager().LoadScene(game::scenes::kBattle, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(host().StepUntil([] { return game::Song::instance && game::UI_Ingame::instance; }, 30));
        game::GameStateManager::Init();
        // The music decodes on a worker in real time while the manual clock races ahead.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!game::Song::InitSongDone && std::chrono::steady_clock::now() < deadline) {
            host().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(game::Song::InitSongDone) << game::Song::instance->chartError;
        game::UI_Ingame::ShowPanelTapToPlay();
        const auto& panel = *game::UI_Ingame::instance->uiAnimTapToPlay;
        ASSERT_TRUE(host().StepUntil([&] { return panel.Status() == game::UIAnimStatus::IsShow; }, 60));
        game::UI_Ingame::instance->OnTapToPlay();
        game::Song& song = *game::Song::instance;
        ASSERT_TRUE(host().StepUntil([&] { return song.songStarted; }, 60 * 6));
        ASSERT_TRUE(host().StepUntil([&] { return song.SongClockMs() >= kChartOverMs; }, 60 * 10));
        song.Instrumental()->SetTime(song.Instrumental()->clip()->length() - 0.05);
        ASSERT_TRUE(host().StepUntil([&] { return !song.songSetupDone; }, 30));
        host().Step(30);
    }

    // RETRY as the result screen asks for it: Restart, then LoadGame with the same song, which
    // unloads the battle; the main scene stays.
    void Retry() {
        game::GameStateManager::Restart();
        game::GameStateManager::LoadGame(game::DataManager::CurrentScene());
        host().app().sceneManager().UnloadSceneAsync(game::scenes::kBattle);
        ASSERT_TRUE(host().StepUntil([] { return game::Song::instance == nullptr; }, 30));
        // The pool's next update lets go of the old templates' copies; the frame after frees them.
        host().Step(2);
    }

    std::size_t MainSceneObjects() { return host().app().sceneManager().GetSceneByName(game::scenes::kMain)->objectCount(); }

    static std::string Result() {
        const game::Song& song = *game::Song::instance;
        const auto stats = [](const game::PlayerStat& s) {
            return std::to_string(s.highestCombo) + "/" + std::to_string(s.currentCombo) + "/" + std::to_string(s.hitNotes) + "/" +
                   std::to_string(s.totalNoteHits) + "/" + std::to_string(s.currentScore) + "/" + std::to_string(s.missedHits) +
                   "/" + std::to_string(s.totalSicks) + "/" + std::to_string(s.totalGoods) + "/" + std::to_string(s.totalBads);
        };
        return "player " + stats(song.playerOneStats) + " opponent " + stats(song.playerTwoStats) + " health " +
               std::to_string(song.health) + " stars " + std::to_string(song.StarCount());
    }

    const testing_support::TempDir assets_;
    fs::path previousAssets_;
    std::unique_ptr<engine::AudioDevice> audio_;
};

TEST_F(BattleReplay, TwentyRetriesScoreAsTheFirstPlayAndLeaveNothingBehind) {
    BootOnTheShortSong();
    ASSERT_NO_FATAL_FAILURE(PlayOnce());
    const std::string first = Result();
    EXPECT_EQ(game::Song::instance->playerOneStats.hitNotes, 14) << first;
    EXPECT_EQ(game::Song::instance->playerTwoStats.hitNotes, 5) << first;
    ASSERT_NO_FATAL_FAILURE(Retry());
    const std::size_t objects = MainSceneObjects();

    for (int replay = 1; replay <= 20; ++replay) {
        SCOPED_TRACE("replay " + std::to_string(replay));
        ASSERT_NO_FATAL_FAILURE(PlayOnce());
        EXPECT_EQ(Result(), first);
        ASSERT_NO_FATAL_FAILURE(Retry());
        EXPECT_EQ(MainSceneObjects(), objects);
    }
}

}  // namespace
