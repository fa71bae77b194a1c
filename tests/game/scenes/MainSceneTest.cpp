// The main scene's data managers: progress loaded at boot from the data folder, saved on pause and quit.
#include "game/scenes/GameHost.h"

#include "engine/core/Log.h"
#include "game/core/FileExtend.h"
#include "game/data/CoinManager.h"
#include "game/data/DataManager.h"
#include "game/data/GameDataCodec.h"
#include "game/flow/LevelContext.h"
#include "game/scenes/GameVersion.h"
#include "tests/game/scenes/HostFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

using engine::LogCapture;
using engine::LogLevel;
using game::DataManager;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// Boots the game host on a test's own data folder and compares two views of the player's progress:
// what the data managers hold in memory and what GameData.gd holds on disk. WriteProgress seeds a
// save and must run before Boot, which does the loading. ReadSave decodes the file afresh at each
// call, so a test can look at it after every pause or quit. The captured log tells a reported
// failure from a quiet one.
class MainScene : public testing_support::HostTest {
protected:
    fs::path savePath() const { return data_ / "GameData.gd"; }

    std::optional<game::GameData> ReadSave() const { return game::GameDataCodec::Decode(ReadFile(savePath())); }

    // A returning player with coins and the second shipped song bought.
    void WriteProgress() const {
        game::GameData data;
        data.user->set_totalCoin(4321);
        data.user->set_TotalTimePlay(50);
        game::SaveData song;
        song.id = "originals_neon_rush";
        song.isUnlocked = true;
        song.count = 6;
        data.scenes->push_back(song);
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument. A failed ASSERT leaves only this helper, and the calling test carries
        // on.
        ASSERT_TRUE((game::FileExtend::SaveData<game::GameData, game::GameDataCodec>("GameData", data)));
    }

    // Captures from the fixture's construction on, so messages logged during Boot are included.
    LogCapture log_;
};

}  // namespace

TEST_F(MainScene, BootsWithTheProgressOfTheDataFolder) {
    WriteProgress();
    ASSERT_TRUE(Boot());

    ASSERT_NE(DataManager::UserData(), nullptr);
    EXPECT_EQ(game::CoinManager::totalCoin(), 4321);
    EXPECT_FALSE(DataManager::IsFirstTime);
    EXPECT_EQ(DataManager::UserData()->VersionCurrent(), game::GameVersion::kBuildNumber);
    ASSERT_NE(DataManager::ScenesAsset, nullptr);
    const auto song = DataManager::ScenesAsset->GetSceneById("originals_neon_rush");
    EXPECT_TRUE(song->isUnlocked);
    EXPECT_EQ(song->count, 6);
    EXPECT_EQ(DataManager::CurrentCharacter()->id, "boyfriend-Classic");
    EXPECT_NE(DataManager::CurrentGirl_Character(), nullptr);
    EXPECT_NE(DataManager::GameConfig(), nullptr);
    EXPECT_EQ(game::LevelContext::CurrentLevelId(), DataManager::CurrentScene()->id);
    EXPECT_FALSE(log_.Contains(LogLevel::Error, "[DataManager]"));
}

TEST_F(MainScene, SavesWhenPausedAndWhenQuitting) {
    ASSERT_TRUE(Boot());
    // Booting alone writes no file, so the save found below must come from the pause.
    EXPECT_FALSE(fs::exists(savePath()));
    game::CoinManager::Add(75);

    host().app().SetPaused(true);
    std::optional<game::GameData> saved = ReadSave();
    ASSERT_TRUE(saved && saved->user);
    EXPECT_EQ(saved->user->totalCoin(), 75);
    // This message belongs to the quit: absent after a pause, present after Quit below.
    EXPECT_FALSE(log_.Contains("Save cloud is not implement!"));

    // Resumed before the next coins, so that the total of 75 + 25 = 100 can reach the file only
    // through Quit.
    host().app().SetPaused(false);
    game::CoinManager::Add(25);
    host().Quit();
    saved = ReadSave();
    ASSERT_TRUE(saved && saved->user);
    EXPECT_EQ(saved->user->totalCoin(), 100);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Save cloud is not implement!"));
}

TEST_F(MainScene, SavingOnPauseAndQuitCanBeSwitchedOff) {
    ASSERT_TRUE(Boot());
    DataManager::instance->saveOnPause = false;
    DataManager::instance->saveOnQuit = false;
    host().app().SetPaused(true);
    host().Quit();
    EXPECT_FALSE(fs::exists(savePath()));
}

// The broken file is named with the field at fault; the rest of the game still loads.
TEST_F(MainScene, AMalformedDataFileIsReportedAndTheGameGoesOn) {
    const TempDir assets;
    fs::create_directories(assets / "data");
    // The shipped data is copied and only the copy is broken. The copy is flat: copy_file takes
    // plain files, not subfolders.
    for (const auto& entry : fs::directory_iterator(testing_support::SourceDir() / "assets" / "data"))
        fs::copy_file(entry.path(), assets / "data" / entry.path().filename());
    std::string songs = ReadFile(assets / "data" / "songs.json");
    // The 16 characters replaced are exactly the searched text. The first match belongs to the
    // first song, hence songs[0] in the expected message; without a match, replace would throw.
    songs.replace(songs.find("\"unlockPrice\": 0"), 16, "\"unlockPrice\": \"free\"");
    WriteFile(assets / "data" / "songs.json", songs);
    engine::AppPaths::SetAssetsFolder(assets.path());
    WriteProgress();

    const bool booted = Boot();
    // Put back before the first assertion, because a failed ASSERT returns at once and would leave
    // later tests on this folder.
    engine::AppPaths::SetAssetsFolder({});

    ASSERT_TRUE(booted);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[DataManager] assets/data/songs.json: songs[0].unlockPrice"));
    EXPECT_EQ(DataManager::ScenesAsset, nullptr);
    EXPECT_EQ(DataManager::CurrentScene(), nullptr);
    EXPECT_NE(DataManager::CurrentCharacter(), nullptr);
    EXPECT_EQ(game::CoinManager::totalCoin(), 4321);
    // The songs' progress waits in the save for a build whose catalogue loads.
    host().app().SetPaused(true);
    const std::optional<game::GameData> saved = ReadSave();
    ASSERT_TRUE(saved && saved->scenes);
    // Still the one song WriteProgress stored: saving without a catalogue must not overwrite it
    // with an empty list.
    ASSERT_EQ(saved->scenes->size(), 1u);
    EXPECT_EQ((*saved->scenes)[0].count, 6);
}
