// The player's own song folders become a bundle of their own after the built-in ones, dressed
// by the catalogue's conventions for a modified bundle, with their progress kept like any song's.
#include "game/data/OwnSongs.h"

#include "engine/platform/AppPaths.h"
#include "game/data/DataManager.h"
#include "tests/game/data/DataManagerFixture.h"
#include "tests/game/data/OwnSongFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using game::OwnSongs;
using game::SceneData;
using testing_support::WriteSongFolder;

// Checks how song folders on disk become catalogue entries. Opponent, Bundles and BuiltIn supply
// characters and a small catalogue, which OwnSongs::Read combines with the folders into a listing
// of songs and problems. The last tests go through OwnSongs::AddTo and DataManager::Load, and
// follow a song's progress across restarts and the removal of its folder.
game::CharacterLoadData Opponent(const std::string& name, float x) {
    game::CharacterLoadData c;
    c.characterName = name;
    c.characterTemplate = "characters/" + name;
    c.icon = "icons/" + name;
    c.background = "backgrounds/" + name;
    c.characterPositionOffset = {x, 2.0f};
    c.loadScene = "3_Battle";
    return c;
}

// The two characters differ in horizontal offset, 3 for luna and 4 for volt, so an assertion can
// tell whose data a song received.
game::BundlesDataConfigs Bundles() {
    game::BundlesDataConfigs bundles;
    bundles.characterSceneLoads = {Opponent("luna", 3.0f), Opponent("volt", 4.0f)};
    bundles.characterAvatars = {"avatars/luna", "avatars/volt"};
    bundles.characterBgs = {"avatars/backdrop_any", "avatars/backdrop_volt"};
    return bundles;
}

// Two bundle names make the player's bundle the third, and the song called Tune lets a test use
// the same title without the ids clashing.
game::ScenesAsset BuiltIn() {
    game::ScenesAsset catalogue;
    catalogue.defaulScene = "3_Battle";
    catalogue.bundleNames = {"Originals", "Extras"};
    catalogue.defaultMain = "characters/boyfriend";
    catalogue.defaultMainIcon = "icons/boyfriend";
    auto song = std::make_shared<SceneData>();
    song->id = "originals_tune";
    song->songName = "Tune";
    song->bundleName = "Originals";
    catalogue.list.push_back(song);
    return catalogue;
}

class OwnSongsTest : public testing_support::DataManagerTest {
protected:
    fs::path songs() const { return data_ / "songs"; }
};

TEST_F(OwnSongsTest, PlayableFoldersAreOwnedSongsOfAModifiedBundleAfterTheBuiltInOnes) {
    // Written in reverse of the expected order, so the result shows sorting by folder name and not
    // by creation. Sorting by title would also fail, since "Second Song" comes before "Tune".
    WriteSongFolder(songs(), "b second", "Second Song", "luna", "volt");
    WriteSongFolder(songs(), "a first", "Tune", "bf", "nobody");
    const game::BundlesDataConfigs bundles = Bundles();
    const OwnSongs::Listing listing = OwnSongs::Read(songs(), BuiltIn(), &bundles);
    ASSERT_TRUE(listing.problems.empty());
    ASSERT_EQ(listing.songs.size(), 2u);

    // Folder order; the title, not the folder, names the song and its id.
    const SceneData& first = *listing.songs[0];
    EXPECT_EQ(first.id, "my_songs_tune") << "never the built-in originals_tune";
    EXPECT_EQ(first.songName, "Tune");
    EXPECT_EQ(first.bundleName, "My Songs");
    EXPECT_EQ(first.songFolderDir, "songs/a first");
    // Counting from zero the third bundle is 2, and 2 * 100 + 1 gives 201 for its first song; the
    // next one gets 202.
    EXPECT_EQ(first.index, 201) << "the third bundle";
    EXPECT_EQ(listing.songs[1]->index, 202);
    EXPECT_TRUE(first.isUnlocked);
    EXPECT_EQ(first.unlockType, game::UnlockType::None);
    EXPECT_TRUE(first.isModified);
    EXPECT_TRUE(first.songURL.empty());

    // An unknown opponent gives way to the first one; an unknown player to the default player.
    EXPECT_EQ(first.enemyName, "nobody");
    EXPECT_EQ(first.characterTemplate, "characters/luna");
    EXPECT_EQ(first.mainTemplate, "characters/boyfriend");
    EXPECT_EQ(first.mainIcon, "icons/boyfriend");
    // The default player has no entry among the test's characters, yet still has to receive an
    // offset on the left.
    EXPECT_EQ(first.mainPositionOffset, (engine::Vector2{-3.0f, 2.0f}));

    // The chart's player character stands on the player's side.
    const SceneData& second = *listing.songs[1];
    EXPECT_EQ(second.characterTemplate, "characters/volt");
    EXPECT_EQ(second.icon, "icons/volt");
    // As the opponent, volt keeps the authored offset of 4 unchanged.
    EXPECT_EQ(second.characterPositionOffset, (engine::Vector2{4.0f, 2.0f}));
    EXPECT_EQ(second.avatar, "avatars/volt");
    EXPECT_EQ(second.avatarBackGround, "avatars/backdrop_volt");
    EXPECT_EQ(second.mainTemplate, "characters/luna");
    EXPECT_EQ(second.mainIcon, "icons/luna");
    // Luna is authored at x = 3 for the opponent's side, so as the player the x is mirrored to -3
    // while y stays 2.
    EXPECT_EQ(second.mainPositionOffset, (engine::Vector2{-3.0f, 2.0f}));
}

TEST_F(OwnSongsTest, FoldersThatCannotBePlayedAreListedWithTheirReasonsBesideTheGoodOnes) {
    WriteSongFolder(songs(), "good", "Tune");
    fs::create_directories(songs() / "empty");
    // "TUNE" and "Tune" lead to the same id, so the later folder in order, "same title", loses to
    // "good".
    WriteSongFolder(songs(), "same title", "TUNE");
    // A file directly in the songs folder is passed over without a problem entry, which is why
    // three problems are expected below and not four.
    testing_support::WriteFile(songs() / "loose file.txt", "ignored");
    const game::BundlesDataConfigs bundles = Bundles();
    game::ScenesAsset catalogue = BuiltIn();
    // Gives the built-in song the very id that the folder titled "Taken" would produce, to force a
    // clash with the catalogue itself.
    catalogue.list.front()->id = "my_songs_taken";
    WriteSongFolder(songs(), "taken", "Taken");

    const OwnSongs::Listing listing = OwnSongs::Read(songs(), catalogue, &bundles);
    ASSERT_EQ(listing.songs.size(), 1u);
    EXPECT_EQ(listing.songs[0]->songFolderDir, "songs/good");
    ASSERT_EQ(listing.problems.size(), 3u);
    // Problems follow folder order, like the songs, so they can be checked by position.
    EXPECT_EQ(listing.problems[0].folder, "empty");
    EXPECT_EQ(listing.problems[0].reason.English(), "no instrumental <Title>_Inst.ogg");
    EXPECT_EQ(listing.problems[1].folder, "same title");
    EXPECT_EQ(listing.problems[1].reason.English(), "the same song as folder good");
    EXPECT_EQ(listing.problems[2].folder, "taken");
    EXPECT_EQ(listing.problems[2].reason.English(), "another song has the same id");
}

TEST_F(OwnSongsTest, NoSongsFolderAddsNoBundle) {
    game::ScenesAsset catalogue = BuiltIn();
    // With no songs folder, null bundle data is accepted, and neither the list nor the bundle
    // names may change; an empty extra bundle would otherwise appear.
    EXPECT_TRUE(OwnSongs::AddTo(catalogue, nullptr).empty());
    EXPECT_EQ(catalogue.list.size(), 1u);
    EXPECT_EQ(catalogue.bundleNames, (std::vector<std::string>{"Originals", "Extras"}));
}

TEST_F(OwnSongsTest, TheLoadedCatalogueEndsWithTheOwnBundleAndKeepsItsProgress) {
    // The folders must exist before Load, which is when they are read into the catalogue.
    WriteSongFolder(songs(), "mine", "Tune");
    fs::create_directories(songs() / "broken");
    CreateManager();
    game::DataManager::Load();
    const auto groups = Songs().GetAllScenesInGroup();
    ASSERT_FALSE(groups.empty());
    ASSERT_EQ(groups.back().size(), 1u);
    const auto own = groups.back().front();
    EXPECT_EQ(own->bundleName, "My Songs");
    ASSERT_EQ(game::DataManager::OwnSongProblems.size(), 1u);
    EXPECT_EQ(game::DataManager::OwnSongProblems[0].folder, "broken");
    // Load adds the own songs to the catalogue that Songs() returns, not to the authored asset;
    // otherwise loading again could add them twice.
    EXPECT_EQ(game::DataManager::instance->scenesAsset->list.size(), 3u) << "the authored catalogue stays as authored";

    // The files are found in the data folder, with the charts the folder has.
    EXPECT_EQ(OwnSongs::FilesRoot(*own), data_.path());
    EXPECT_TRUE(fs::is_regular_file(OwnSongs::FilesRoot(*own) / own->songFolderDir / "Tune_Inst.ogg"));
    EXPECT_EQ(OwnSongs::Charts(*own), (std::array<bool, 3>{false, true, false}));
    // A built-in song reports all three charts, whereas an own song reports just those found in
    // its folder.
    EXPECT_EQ(OwnSongs::Charts(*Songs().list.front()), (std::array<bool, 3>{true, true, true}));

    // "normal" is the middle rating slot, so the 2 is expected in bestRatings[1] after the reload.
    Songs().SaveBestRatingStarNumber("normal", "my_songs_tune", 2);
    own->count = 1;
    // Saving has to come before Restart, because the next Load takes the rating and count from the
    // save.
    game::DataManager::Save(false);
    Restart();
    game::DataManager::Load();
    const auto again = Songs().FindById("my_songs_tune");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->bestRatings[1], 2);
    EXPECT_EQ(again->count, 1);

    // A folder taken away keeps its record for when it comes back.
    fs::remove_all(songs() / "mine");
    game::DataManager::Save(false);
    Restart();
    game::DataManager::Load();
    EXPECT_EQ(Songs().FindById("my_songs_tune"), nullptr);
    // The song returns in a folder with another name but the same title. Its record is found by
    // the id made from the title, so the folder's name does not matter.
    fs::remove_all(songs());
    WriteSongFolder(songs(), "back", "Tune");
    // This save runs while the loaded catalogue lacks the song. It has to write back a record that
    // matches no song, or the rating of 2 would be lost before the folder is read again.
    game::DataManager::Save(false);
    Restart();
    game::DataManager::Load();
    ASSERT_NE(Songs().FindById("my_songs_tune"), nullptr);
    EXPECT_EQ(Songs().FindById("my_songs_tune")->bestRatings[1], 2);
}

}  // namespace
