// Level songs open by themselves at their level: after a win, and on loading an older save.
#include "game/data/LevelUnlock.h"

#include "engine/core/GameObject.h"
#include "game/data/GameStatisticsManager.h"
#include "game/flow/GameStateManager.h"
#include "tests/game/data/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::DataManager;
using game::GameStateManager;
using game::LevelUnlock;
using game::ScenesAsset;
using game::UnlockType;

namespace {

// Checks LevelUnlock::Reach first on its own and then through the game flow. The direct test turns
// Locked rows into a catalogue and compares the ids Reach returns with the flags it leaves on the
// songs. The fixture tests edit the catalogue before DataManager::Load, then reach a level either
// by winning rounds or by loading a save that already has it.
struct Locked {
    UnlockType type;
    std::int32_t price;
};

// Ids come from the row position, so the row at index 2 becomes song_2 and the expected lists can
// refer to rows.
ScenesAsset Catalogue(const std::vector<Locked>& songs) {
    ScenesAsset asset;
    for (std::size_t i = 0; i < songs.size(); ++i) {
        auto song = std::make_shared<game::SceneData>();
        song->id = "song_" + std::to_string(i);
        song->name = "Song " + std::to_string(i);
        song->unlockType = songs[i].type;
        song->unlockPrice = songs[i].price;
        asset.list.push_back(song);
    }
    return asset;
}

std::vector<std::string> Ids(const ScenesAsset::Entries& songs) {
    std::vector<std::string> ids;
    for (const auto& song : songs) ids.push_back(song->id.value_or(""));
    return ids;
}

}  // namespace

TEST(LevelUnlock, OpensOnlyLevelSongsUpToTheLevel) {
    const std::vector<Locked> songs{{UnlockType::Level, 3}, {UnlockType::Cash, 1}, {UnlockType::Level, 1},
                                    {UnlockType::Ads, 1}, {UnlockType::Level, 0}};
    struct Case {
        std::int32_t level;
        std::vector<std::string> opened;
    };
    // Level 0 opens just the row priced 0 (song_4), level 2 adds price 1 (song_2) and level 9 adds
    // price 3 (song_0). The Cash and Ads rows stay shut although their price of 1 is within reach.
    // The lists are compared in order, so Reach must answer in catalogue order.
    for (const Case& c : std::vector<Case>{{0, {"song_4"}}, {2, {"song_2", "song_4"}}, {9, {"song_0", "song_2", "song_4"}}}) {
        SCOPED_TRACE(c.level);
        // Reach changes the songs it opens, so each level needs a catalogue with all songs locked
        // again.
        ScenesAsset asset = Catalogue(songs);
        EXPECT_EQ(Ids(LevelUnlock::Reach(asset, c.level)), c.opened);
        for (const auto& song : asset.list)
            EXPECT_EQ(song->isUnlocked, std::find(c.opened.begin(), c.opened.end(), *song->id) != c.opened.end());
        EXPECT_TRUE(LevelUnlock::Reach(asset, c.level).empty()) << "an opened song is told once";
    }
}

namespace {

class LevelUnlockInGame : public testing_support::DataManagerTest {
protected:
    LevelUnlockInGame() {
        engine::GameObject& main = engine::GameObject::Create("Main");
        main.AddComponent<GameStateManager>();
        main.AddComponent<game::GameStatisticsManager>();
        game::DataManager& manager = CreateManager();
        // These edits must precede Load, which each test calls itself. Song 1 then opens at level
        // 1 and song 2 at level 2.
        manager.scenesAsset->list[1]->unlockType = UnlockType::Level;
        manager.scenesAsset->list[1]->unlockPrice = 1;
        manager.scenesAsset->list[1]->songName = "Song B";
        manager.scenesAsset->list[2]->unlockType = UnlockType::Level;
        manager.scenesAsset->list[2]->unlockPrice = 2;
    }

    static void Win() {
        GameStateManager::Ready();
        GameStateManager::Play();
        GameStateManager::WaitComplete();
        GameStateManager::Complete();
    }
};

}  // namespace

TEST_F(LevelUnlockInGame, EachWinOpensTheSongsOfTheNewLevelAndTellsThePlayer) {
    DataManager::Load();
    // WaitGameOver leaves the song locked, so its opening below is due to the win.
    GameStateManager::WaitGameOver();
    EXPECT_FALSE(Songs().list[1]->isUnlocked);
    Win();
    EXPECT_TRUE(Songs().list[1]->isUnlocked);
    EXPECT_FALSE(Songs().list[2]->isUnlocked);
    EXPECT_TRUE(log_.Contains("[UIToast] Song B UNLOCKED!"));
    // The second win brings the level to 2, the price of the next song.
    Win();
    EXPECT_TRUE(Songs().list[2]->isUnlocked);
}

TEST_F(LevelUnlockInGame, ASaveAlreadyAtTheLevelOpensTheSongOnLoad) {
    game::GameData saved;
    // The save has level 1 but an empty scenes list, so the open song can only come from comparing
    // levels during Load.
    saved.user->level = 1;
    WriteSave(saved);
    DataManager::Load();
    EXPECT_TRUE(Songs().list[1]->isUnlocked);
    EXPECT_FALSE(Songs().list[2]->isUnlocked);
}
