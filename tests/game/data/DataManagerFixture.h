// A data manager on the manual clock with small authored catalogues and a temporary data folder.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "game/core/FileExtend.h"
#include "game/data/DataManager.h"
#include "game/data/GameDataCodec.h"
#include "tests/game/support/DataState.h"
#include "tests/game/support/GameFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// One authored song or skin.
struct Item {
    std::string id;
    bool isUnlocked = false;
    bool isSelected = false;
    std::string songURL{};
};

inline void Fill(game::SaveData& entry, const Item& item, std::size_t index) {
    entry.id = item.id;
    entry.name = "name of " + item.id;
    entry.index = static_cast<std::int32_t>(index);
    entry.isUnlocked = item.isUnlocked;
    entry.isSelected = item.isSelected;
}

inline std::shared_ptr<game::ScenesAsset> MakeSongs(const std::vector<Item>& items) {
    auto asset = std::make_shared<game::ScenesAsset>();
    asset->defaultMain = "characters/boyfriend";
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto song = std::make_shared<game::SceneData>();
        Fill(*song, items[i], i);
        song->songURL = items[i].songURL;
        asset->list.push_back(song);
    }
    return asset;
}

inline std::shared_ptr<game::CharactersAsset> MakeCharacters(const std::vector<Item>& items) {
    auto asset = std::make_shared<game::CharactersAsset>();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto skin = std::make_shared<game::CharacterData>();
        Fill(*skin, items[i], i);
        asset->list.push_back(skin);
    }
    return asset;
}

class DataManagerTest : public GameTest {
    ForgottenState<ForgetDataState> forgotten_;

protected:
    static constexpr std::int32_t kBuild = 42;

    DataManagerTest() {
        engine::AppPaths::SetDataFolder(data_.path());
        engine::Preferences::Reset();
        ForgetProcessState();
    }
    ~DataManagerTest() override {
        ForgetProcessState();
        engine::Preferences::Reset();
        engine::AppPaths::SetDataFolder({});
    }

    // The authored catalogues a new run starts from: three songs (the first owned), three
    // player skins and two partner skins (the first of each owned).
    static std::shared_ptr<game::ScenesAsset> AuthoredSongs() {
        return MakeSongs({{"song_a", true}, {"song_b"}, {"song_c", false, false, "https://example.org/c"}});
    }
    static std::shared_ptr<game::CharactersAsset> AuthoredBoys() {
        return MakeCharacters({{"boy_a", true, true}, {"boy_b"}, {"boy_c"}});
    }
    static std::shared_ptr<game::CharactersAsset> AuthoredGirls() {
        return MakeCharacters({{"girl_a", true, true}, {"girl_b"}});
    }

    // A manager as the main scene has it, but loading only when the test says so.
    game::DataManager& CreateManager() {
        auto& manager = engine::GameObject::Create("DataManager").AddComponent<game::DataManager>();
        manager.loadOnStart = false;
        manager.buildNumber = kBuild;
        manager.configAsset = std::make_shared<game::ConfigAsset>();
        manager.charactersAsset = AuthoredBoys();
        manager.girl_charactersAsset = AuthoredGirls();
        manager.scenesAsset = AuthoredSongs();
        manager.bundleSongsAsset = std::make_shared<game::BundlesDataConfigs>();
        return manager;
    }

    // The next start of the game: everything in memory is gone, the authored data is
    // fresh, only the data folder remains.
    game::DataManager& Restart() {
        if (game::DataManager::instance) engine::Object::DestroyImmediate(game::DataManager::instance->gameObject());
        ForgetProcessState();
        return CreateManager();
    }

    static void ForgetProcessState() { ForgetLoadedData(); }

    static game::UserData& User() { return *game::DataManager::UserData(); }
    static game::ScenesAsset& Songs() { return *game::DataManager::ScenesAsset; }
    static game::CharactersAsset& Boys() { return *game::DataManager::CharactersAsset; }

    void WriteSave(const game::GameData& data) const {
        ASSERT_TRUE((game::FileExtend::SaveData<game::GameData, game::GameDataCodec>("GameData", data)));
    }
    std::optional<game::GameData> ReadSave() const {
        return game::GameDataCodec::Decode(ReadFile(savePath()));
    }
    std::filesystem::path savePath() const { return data_ / "GameData.gd"; }

    const TempDir data_;
    engine::LogCapture log_;
};

}  // namespace testing_support
