// The authored data shipped in assets/data loads, and keeps to the catalogue conventions.
#include "engine/platform/AppPaths.h"
#include "game/data/BundlesDataConfigsLoader.h"
#include "game/data/CharactersAssetLoader.h"
#include "game/data/ConfigAssetLoader.h"
#include "game/data/ScenesAssetLoader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <type_traits>

using namespace game;

namespace {

// Loads the packaged songs, characters, configuration and bundles through their loaders and checks
// them against each other and against rules computed from their own fields. The assets folder is
// process-wide state: the fixture points it at the source tree before each test and clears it
// afterwards. The art and music test clears it earlier, once the songs are loaded, to look for
// generated files in the build's folder. The helpers turn names and configuration fields into
// comparable text.
class ShippedData : public testing::Test {
protected:
    void SetUp() override { engine::AppPaths::SetAssetsFolder(testing_support::SourceDir() / "assets"); }
    void TearDown() override { engine::AppPaths::SetAssetsFolder({}); }
};

// Gives the form used in song ids: "First Duet" becomes "first_duet". The cast to unsigned char is
// needed because std::tolower is undefined for negative values, which a plain char may hold.
std::string Slug(std::string text) {
    for (char& c : text) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Unlike Slug it keeps spaces, as the chart file names do: "First Duet" becomes "first duet".
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The length must match exactly, and an upper-case letter fails in both modes.
bool IsToken(const std::string& text, std::size_t length, bool digitsOnly) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [digitsOnly](char c) {
               return (c >= '0' && c <= '9') || (!digitsOnly && c >= 'a' && c <= 'z');
           });
}

// Every field of a configuration as text, by field name.
std::map<std::string, std::string> Fields(const GameConfig& config) {
    std::map<std::string, std::string> fields;
    // The visitor is called with values of different types, so the branch is chosen at compile
    // time; std::to_string would not compile for the string and event types.
    config.VisitFields([&fields](std::string_view name, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        std::string text;
        if constexpr (std::is_same_v<T, std::string>) {
            text = value;
        } else if constexpr (std::is_same_v<T, AttributionEvent>) {
            // An event is compared by its token alone.
            text = value.token;
        } else if constexpr (std::is_enum_v<T>) {
            text = std::to_string(static_cast<int>(value));
        } else if constexpr (std::is_same_v<T, GameConfig::PerDifficulty>) {
            // A list becomes one text, for instance 3, 7, 12 gives "3 7 12 ".
            for (auto item : value) text += std::to_string(item) + " ";
        } else {
            text = std::to_string(value);
        }
        fields[std::string(name)] = text;
    });
    return fields;
}

}  // namespace

TEST_F(ShippedData, SongsFollowTheCatalogueConventions) {
    ScenesAsset songs = ScenesAssetLoader::LoadPackaged();
    // Lower bounds, so songs and bundles can be added without touching the test.
    ASSERT_GE(songs.list.size(), 18u);
    ASSERT_GE(songs.bundleNames.size(), 5u);
    // Songs met so far in each bundle, which gives the next one its expected number.
    std::map<std::string, int> positionInBundle;
    std::set<UnlockType> lockedTypes;
    std::set<std::string> opponents;
    std::vector<std::string> tutorials;
    for (const auto& entry : songs.list) {
        const SceneData& song = *entry;
        SCOPED_TRACE(song.songName);
        EXPECT_EQ(song.name, song.songName);
        EXPECT_EQ(song.songFolderDir, "songs/" + song.songName);
        // A bundle named "Big Stage" holding "First Duet" would need the id
        // "big_stage_first_duet".
        EXPECT_EQ(song.id, Slug(song.bundleName) + "_" + Slug(song.songName));
        const auto bundle = std::find(songs.bundleNames.begin(), songs.bundleNames.end(), song.bundleName);
        // Fatal, because the position in bundleNames is computed from this iterator below.
        ASSERT_NE(bundle, songs.bundleNames.end());
        EXPECT_EQ(song.bundleIndex, bundle - songs.bundleNames.begin());
        // The second song of the third bundle must have index 2 * 100 + 2 = 202. The count goes up
        // before it is used, so numbering starts at 1, and the songs of a bundle must be listed in
        // index order. A bundle has room for 100 songs before its numbers meet those of the next.
        EXPECT_EQ(song.index, (bundle - songs.bundleNames.begin()) * 100 + ++positionInBundle[song.bundleName]);
        EXPECT_TRUE(song.songURL.empty());
        EXPECT_TRUE(song.voiceURL.empty());
        EXPECT_EQ(song.loadSceneName, songs.defaulScene);
        EXPECT_FALSE(song.characterTemplate.empty());
        EXPECT_FALSE(song.isModified);
        EXPECT_EQ(song.mainTemplate, songs.defaultMain);
        EXPECT_FALSE(song.isSelected);
        EXPECT_EQ(song.bestRatings, (std::vector<std::int32_t>{0, 0, 0}));
        // Owned from the start exactly when nothing unlocks it.
        EXPECT_EQ(song.isUnlocked, song.unlockType == UnlockType::None);
        if (!song.isUnlocked) {
            lockedTypes.insert(song.unlockType);
            EXPECT_GT(song.unlockPrice, 0);
        }
        // Songs against "gf" are gathered as tutorials. The other opponents are lower-cased first,
        // so two spellings of one name count once.
        if (Lower(song.enemyName) == "gf")
            tutorials.push_back(song.songName);
        else
            opponents.insert(Lower(song.enemyName));
    }
    // An entry appears in the map only when a song of that bundle is met, so a smaller map means
    // an empty bundle.
    EXPECT_EQ(positionInBundle.size(), songs.bundleNames.size()) << "a bundle without songs";
    // Set equality works both ways: each of the three unlock types must be used by a locked song,
    // and no other type may be.
    EXPECT_EQ(lockedTypes, (std::set<UnlockType>{UnlockType::Cash, UnlockType::Ads, UnlockType::Level}));
    EXPECT_GE(opponents.size(), 8u);
    EXPECT_EQ(tutorials, std::vector<std::string>{"First Duet"});
    EXPECT_EQ(songs.Current(), songs.list[0]);
    EXPECT_EQ(songs.GetAllScenesInGroup().size(), songs.bundleNames.size());
}

// The pictures and songs the catalogue names are the ones the build generated.
TEST_F(ShippedData, EverySongHasItsGeneratedArtAndMusic) {
    // The songs must be loaded before the folder changes below, so that they come from the source
    // tree.
    const ScenesAsset songs = ScenesAssetLoader::LoadPackaged();
    // The build's own folder, found beside the test binary.
    engine::AppPaths::SetAssetsFolder({});
    const std::filesystem::path built = engine::AppPaths::AssetsFolder();
    for (const auto& song : songs.list) {
        SCOPED_TRACE(song->songName);
        // The character template is a folder of frames, and its first idle frame stands for the
        // set.
        for (const std::string& picture : {song->characterTemplate + "/idle_0", song->icon, song->background, song->avatar,
                                           song->avatarBackGround})
            EXPECT_TRUE(std::filesystem::is_regular_file(built / (picture + ".png"))) << picture;
        const std::filesystem::path folder = built / song->songFolderDir;
        // The audio files keep the case of the song name while the charts are lower-cased: "First
        // Duet_Inst.ogg" lies beside "first duet-easy.json". The normal chart has no suffix.
        const std::string chart = Lower(song->songName);
        for (const std::string& file : {song->songName + "_Inst.ogg", song->songName + "_Voices.ogg", chart + "-easy.json",
                                        chart + ".json", chart + "-hard.json"})
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / file)) << file;
    }
}

TEST_F(ShippedData, BothCharacterCataloguesStartOnTheirFirstSkin) {
    for (eCharacterType side : {eCharacterType::boyfriend, eCharacterType::girlfriend}) {
        SCOPED_TRACE(CharactersAssetLoader::KeyOf(side));
        CharactersAsset characters = CharactersAssetLoader::LoadPackaged(side);
        ASSERT_GE(characters.list.size(), 2u);
        ASSERT_EQ(characters.playerAvatars.size(), characters.list.size());
        // Rebuilt from the avatars alone, so the ids and names in the file must equal those
        // UpdateData derives.
        CharactersAsset rebuilt;
        rebuilt.playerAvatars = characters.playerAvatars;
        rebuilt.UpdateData();
        for (std::size_t i = 0; i < characters.list.size(); ++i) {
            const CharacterData& skin = *characters.list[i];
            EXPECT_EQ(skin.id, rebuilt.list[i]->id);
            EXPECT_EQ(skin.name, rebuilt.list[i]->name);
            EXPECT_EQ(skin.index, static_cast<std::int32_t>(i));
            // Only the first skin is owned and selected at the start, yet it still needs a price
            // and an unlock type like the rest.
            EXPECT_EQ(skin.isUnlocked, i == 0);
            EXPECT_EQ(skin.isSelected, i == 0);
            EXPECT_FALSE(skin.modelTemplate.empty());
            EXPECT_TRUE(skin.unlockType == UnlockType::Ads || skin.unlockType == UnlockType::Cash);
            EXPECT_GT(skin.unlockPrice, 0);
        }
        EXPECT_EQ(characters.Current(), characters.list[0]);
    }
}

// The initial values are the fallback when the file is missing or broken, so they must
// play as the shipped game does: a miss costs coins there too.
TEST_F(ShippedData, ConfigurationHoldsTheInitialValuesButTheSettings) {
    const GameConfig shipped = ConfigAssetLoader::LoadPackaged().gameConfig;
    const auto actual = Fields(shipped);
    const auto initial = Fields(GameConfig());
    ASSERT_EQ(actual.size(), initial.size());
    std::set<std::string> differing;
    for (const auto& [name, value] : actual) {
        if (initial.at(name) != value) differing.insert(name);
    }
    // The set must match exactly. A default changed in the code but not in the file, or the
    // reverse, adds its name here and fails the test.
    EXPECT_EQ(differing, (std::set<std::string>{"adjustTokenId", "in_app_purchase", "level_start", "level_passed",
                                                "level_failed"}));
    // The literal numbers catch a change made to the file and the default together, which the
    // comparison above would let through.
    EXPECT_EQ(shipped.coinLosePerMiss, (GameConfig::PerDifficulty{3, 7, 12}));
    EXPECT_EQ(GameConfig().coinLosePerMiss, shipped.coinLosePerMiss);

    EXPECT_TRUE(IsToken(shipped.adjustTokenId, 12, false));
    for (const auto* event : {&shipped.in_app_purchase, &shipped.level_start, &shipped.level_passed}) {
        EXPECT_TRUE(IsToken(event->token, 6, false)) << event->token;
    }
    // Held to digits only, where the other tokens may mix in letters.
    EXPECT_TRUE(IsToken(shipped.level_failed.token, 6, true));
}

TEST_F(ShippedData, BundlesNameTheChartsAndOpponentsOfTheSongs) {
    const ScenesAsset songs = ScenesAssetLoader::LoadPackaged();
    const BundlesDataConfigs bundles = BundlesDataConfigsLoader::LoadPackaged();
    // Charts of all bundles are pooled, so this checks that a song's chart is listed, not which
    // bundle lists it.
    std::set<std::string> charts;
    for (const auto& bundle : bundles.bundleRefObjects) charts.insert(bundle.songs.begin(), bundle.songs.end());
    for (const auto& song : songs.list) {
        EXPECT_TRUE(charts.contains(song->songFolderDir + "/" + Lower(song->songName) + ".json")) << song->songName;
        const auto opponent =
            std::find_if(bundles.characterSceneLoads.begin(), bundles.characterSceneLoads.end(),
                         [&song](const CharacterLoadData& c) {
                             // The enemy name only has to occur somewhere in the character name,
                             // in any case, and the first match is taken. An empty enemy name
                             // would match the first character.
                             return Lower(c.characterName).find(Lower(song->enemyName)) != std::string::npos;
                         });
        ASSERT_NE(opponent, bundles.characterSceneLoads.end()) << song->enemyName;
        EXPECT_EQ(opponent->characterTemplate, song->characterTemplate);
        EXPECT_EQ(opponent->icon, song->icon);
        EXPECT_EQ(opponent->characterPositionOffset, song->characterPositionOffset);
    }
    ASSERT_EQ(bundles.BundleMetaData.size(), songs.bundleNames.size());
    std::size_t metas = 0;
    for (const auto& bundle : bundles.BundleMetaData) metas += bundle.songMetas.size();
    // Compares totals only: one entry too many in one bundle could hide one too few in another.
    EXPECT_EQ(metas, songs.list.size());
}
