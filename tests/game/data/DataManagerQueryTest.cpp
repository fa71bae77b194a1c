// What the rest of the game asks the data manager: current entries, the menu song, settings, debug and maintenance.
#include "game/data/DataManager.h"

#include "game/flow/LevelContext.h"
#include "tests/game/data/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using engine::LogLevel;
using game::DataManager;
using testing_support::DataManagerTest;
using testing_support::Item;

namespace {

// The tests drive the static interface of DataManager through its life: no manager, a manager with
// catalogues but no loaded progress, and progress loaded. CreateManager supplies the instance and
// its assets, and Load then makes the current song and characters available. Later steps change
// the catalogues or the selection and read the answers back through the same static calls. Owned
// turns the unlock flags of a catalogue into a list in catalogue order, so one comparison covers
// all its entries.
std::vector<bool> Owned(const auto& catalogue) {
    std::vector<bool> owned;
    for (const auto& entry : catalogue.list) owned.push_back(entry->isUnlocked);
    return owned;
}

}  // namespace

TEST_F(DataManagerTest, QueriesAreEmptyUntilThereIsSomethingToAnswer) {
    EXPECT_EQ(DataManager::UserData(), nullptr);
    EXPECT_EQ(DataManager::GameConfig(), nullptr);
    EXPECT_EQ(DataManager::BundleSongAsset(), nullptr);
    EXPECT_EQ(DataManager::GetSceneDataOnGameIdle(), nullptr);
    EXPECT_EQ(game::LevelContext::CurrentLevelId(), "");

    game::DataManager& manager = CreateManager();
    // Addresses are compared, so the answer has to be the manager's own configuration and not an
    // equal copy.
    EXPECT_EQ(DataManager::GameConfig(), &manager.configAsset->gameConfig);
    EXPECT_EQ(DataManager::BundleSongAsset(), manager.bundleSongsAsset.get());
    // The catalogues exist from here on, but the current entries belong to the progress, which
    // needs Load.
    EXPECT_EQ(DataManager::CurrentScene(), nullptr);
    EXPECT_EQ(DataManager::CurrentCharacter(), nullptr);
    EXPECT_EQ(DataManager::CurrentGirl_Character(), nullptr);
    EXPECT_FALSE(DataManager::gameMode());
    // Choosing a song before Load does not name a level: the id stays empty.
    DataManager::set_CurrentScene(manager.scenesAsset->list[1]);
    EXPECT_EQ(game::LevelContext::CurrentLevelId(), "");

    // Destroying the manager's object also clears the static instance, so the queries return to
    // null instead of pointing at a dead manager.
    engine::Object::DestroyImmediate(manager.gameObject());
    EXPECT_EQ(DataManager::instance, nullptr);
    EXPECT_EQ(DataManager::GameConfig(), nullptr);
}

TEST_F(DataManagerTest, CurrentEntriesFollowTheCataloguesAndNameTheLevel) {
    CreateManager();
    DataManager::Load();

    // With no choice made yet, Load settles on the first song.
    EXPECT_EQ(DataManager::CurrentScene(), Songs().list[0]);
    EXPECT_EQ(DataManager::CurrentCharacter()->id, "boy_a");
    EXPECT_EQ(DataManager::CurrentGirl_Character()->id, "girl_a");
    EXPECT_EQ(game::LevelContext::CurrentLevelId(), "song_a");

    DataManager::set_CurrentScene(Songs().list[1]);
    DataManager::set_CurrentGirl_Character(DataManager::Girl_CharactersAsset->list[1]);
    EXPECT_EQ(DataManager::CurrentScene()->id, "song_b");
    // Selection is exclusive: choosing song_b sets its flag and clears the one on song_a.
    EXPECT_TRUE(Songs().list[1]->isSelected);
    EXPECT_FALSE(Songs().list[0]->isSelected);
    EXPECT_EQ(DataManager::CurrentGirl_Character()->id, "girl_b");
    EXPECT_EQ(game::LevelContext::CurrentLevelId(), "song_b");
}

TEST_F(DataManagerTest, TheMenuSongIsAPackagedOne) {
    struct Case {
        const char* what;
        std::vector<Item> songs;
        // The index the injected draw returns. It counts packaged songs only: with a, web, b in
        // the catalogue, 1 gives b, although web is at index 1 of the full list.
        int draw;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"first of the packaged", {{"a"}, {"web", false, false, "https://x/y"}, {"b"}}, 0, "a"},
        {"the draw skips downloaded songs", {{"a"}, {"web", false, false, "https://x/y"}, {"b"}}, 1, "b"},
        {"none packaged", {{"web", false, false, "https://x/y"}}, 0, nullptr},
        {"no songs", {}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The catalogue is swapped without calling Load, so the menu song has to come from the
        // asset alone.
        CreateManager().scenesAsset = testing_support::MakeSongs(c.songs);
        // No count can be -1, so finding 2 here later proves that the draw was really asked.
        int drawnFrom = -1;
        const auto song = DataManager::GetSceneDataOnGameIdle([&](int count) {
            drawnFrom = count;
            return c.draw;
        });
        if (c.expected) {
            ASSERT_NE(song, nullptr);
            EXPECT_EQ(song->id, c.expected);
            // Both cases that expect a song hold two packaged ones and a downloaded one; 3 would
            // mean the downloaded song was counted.
            EXPECT_EQ(drawnFrom, 2);
        } else {
            EXPECT_EQ(song, nullptr);
        }
        // Each case creates its own manager, so the previous one has to go first.
        engine::Object::DestroyImmediate(DataManager::instance->gameObject());
    }
}

TEST_F(DataManagerTest, UnlockAllTogglesCharactersAndSongs) {
    CreateManager();
    DataManager::Load();
    // Starting from the third song makes the move back to the first one visible after the unlock.
    DataManager::set_CurrentScene(Songs().list[2]);

    DataManager::UnlockAll();
    EXPECT_EQ(Owned(Songs()), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Owned(Boys()), (std::vector<bool>{true, true, true}));
    // The girl catalogue is outside the toggle: its second entry stays locked while songs and boys
    // open up.
    EXPECT_EQ(Owned(*DataManager::Girl_CharactersAsset), (std::vector<bool>{true, false}));
    EXPECT_EQ(DataManager::CurrentScene(), Songs().list[0]);
    EXPECT_TRUE(log_.Contains("[UIToast] Game unlocked True"));

    DataManager::UnlockAll();
    // The second call locks again, but the first song and the first boy stay owned.
    EXPECT_EQ(Owned(Songs()), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Owned(Boys()), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log_.Contains("[UIToast] Game unlocked False"));
}

TEST_F(DataManagerTest, ResetAndUpdateDataShipsFreshData) {
    game::DataManager& manager = CreateManager();
    manager.configAsset->gameConfig.currentVersion = 57;
    // The character list is rebuilt from these names: two avatars give two entries, and the part
    // after the hyphen becomes the name, so "boyfriend-Neon" yields "Neon".
    manager.charactersAsset->playerAvatars = {"boyfriend-Classic", "boyfriend-Neon"};
    manager.scenesAsset->list[1]->isUnlocked = true;
    manager.scenesAsset->list[1]->count = 8;
    DataManager::Load();
    // Puts a save on disk, so that its absence after the reset means it was deleted.
    DataManager::Save(false);

    DataManager::ResetAndUpdateData();

    EXPECT_EQ(manager.buildNumber, 57);
    EXPECT_FALSE(std::filesystem::exists(savePath()));
    EXPECT_EQ(manager.scenesAsset->list[1]->count, 0);
    ASSERT_EQ(manager.charactersAsset->list.size(), 2u);
    EXPECT_EQ(manager.charactersAsset->list[1]->name, "Neon");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Reset and Update data to BUILD!!!"));
    // Has to be checked before the second call below, which logs this very error into the same
    // log.
    EXPECT_FALSE(log_.Contains(LogLevel::Error, "Please update and save DATA before build!!!"));

    // Without a configuration asset there is no version to take over, and the call reports an
    // error.
    manager.configAsset = nullptr;
    DataManager::ResetAndUpdateData();
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Please update and save DATA before build!!!"));
}
