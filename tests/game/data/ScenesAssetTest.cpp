// Song catalogue rules: bundles, lookups by id and index, next and locked songs, best stars, reset.
#include "game/data/ScenesAsset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using game::eSongTag;
using game::ScenesAsset;

namespace {

// Builds small song catalogues in memory and compares what ScenesAsset answers with expected ids,
// names and stars. Make turns Song rows into shared SceneData entries in row order, the test calls
// the asset, and IdOf or Ids reduce the returned entries to text. Because the row order becomes
// the list order, tests that look at asset.list by position depend on how their rows are arranged.
// Each test builds its own catalogue, so an unlock or a reset in one cannot reach another.
struct Song {
    std::optional<std::string> id;
    std::string bundle;
    std::int32_t index;
    // With these defaults a row of three values is an owned song that was never completed and has
    // no tag, so tests spell out only what matters to them.
    bool isUnlocked = true;
    std::int32_t complete = 0;
    eSongTag tag = eSongTag::None;
};

ScenesAsset Make(const std::vector<Song>& songs) {
    ScenesAsset asset;
    for (const Song& song : songs) {
        auto entry = std::make_shared<game::SceneData>();
        entry->id = song.id;
        // The name is derived from the id, so "a" becomes "Name of a", the text the index lookup
        // test expects.
        entry->name = song.id ? "Name of " + *song.id : "Nameless";
        entry->bundleName = song.bundle;
        entry->index = song.index;
        entry->isUnlocked = song.isUnlocked;
        entry->complete = song.complete;
        entry->songTag = song.tag;
        asset.list.push_back(entry);
    }
    return asset;
}

// Keeps two outcomes apart: "null" means no song was returned, "no id" means a song was returned
// that has none.
std::string IdOf(const ScenesAsset::Entry& song) { return song ? song->id.value_or("no id") : "null"; }

std::vector<std::string> Ids(const ScenesAsset::Entries& songs) {
    std::vector<std::string> ids;
    for (const auto& song : songs) ids.push_back(IdOf(song));
    return ids;
}

}  // namespace

// B comes first because its row is met first, although A sorts before it. Inside B, index 101 goes
// before 103 although its row comes later.
TEST(ScenesAsset, BundlesKeepTheOrderOfFirstAppearanceAndSortSongsByIndex) {
    const ScenesAsset asset =
        Make({{"b3", "B", 103}, {"a2", "A", 2}, {"b1", "B", 101}, {"a1", "A", 1}, {"c1", "C", 1}});
    const auto groups = asset.GetAllScenesInGroup();
    // Fatal on a mismatch, since the lines below index three groups.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(Ids(groups[0]), (std::vector<std::string>{"b1", "b3"}));
    EXPECT_EQ(Ids(groups[1]), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(Ids(groups[2]), (std::vector<std::string>{"c1"}));
    EXPECT_TRUE(asset.GetBundleSongByTitle("missing").empty());
}

TEST(ScenesAsset, LookupById) {
    struct Case {
        std::vector<Song> songs;
        std::string id;
        std::string expected;
    };
    // An unknown id falls back to the first song with a usable id. In the third case the missing
    // id and the empty one are both passed over, so "c" is returned. Null is left for a catalogue
    // with no usable id or no songs.
    const std::vector<Case> cases{
        {{{"a", "A", 1}, {"b", "A", 2}}, "b", "b"},
        {{{"a", "A", 1}, {"b", "A", 2}}, "unknown", "a"},
        {{{std::nullopt, "A", 1}, {"", "A", 2}, {"c", "A", 3}}, "unknown", "c"},
        {{{std::nullopt, "A", 1}}, "unknown", "null"},
        {{}, "a", "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(IdOf(Make(c.songs).GetSceneById(c.id)), c.expected) << c.id;
}

// An id no song has (a stale advert callback, a removed song) must not give away another song.
TEST(ScenesAsset, UnlockByIdUnlocksOnlyTheSongWithThatId) {
    ScenesAsset asset = Make({{"a", "A", 1, false}, {"b", "A", 2, false}});
    EXPECT_EQ(IdOf(asset.UnlockByID("b")), "b");
    EXPECT_TRUE(asset.list[1]->isUnlocked);
    // The empty string counts as unknown too. The first song is the one checked, since it is what
    // GetSceneById would fall back to.
    for (const char* unknown : {"gone", ""}) {
        EXPECT_EQ(asset.UnlockByID(unknown), nullptr) << unknown;
        EXPECT_FALSE(asset.list[0]->isUnlocked) << unknown;
    }
}

TEST(ScenesAsset, LookupByIndexAndTheNextSong) {
    ScenesAsset asset = Make({{"a", "A", 1}, {"b", "A", 2}, {"c", "A", 3, false}});
    struct Case {
        std::int32_t index;
        std::string byIndex, next, name;
    };
    // Song 3 starts locked, so index 2 has no next song yet. Index 3 has no successor, and index 9
    // matches no song and gets the fixed name.
    const std::vector<Case> cases{
        {1, "a", "b", "Name of a"},
        {2, "b", "null", "Name of b"},
        {3, "c", "null", "Name of c"},
        {9, "null", "null", "Pre Game"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IdOf(asset.GetSceneByIndex(c.index)), c.byIndex) << c.index;
        EXPECT_EQ(IdOf(asset.GetNextIndex(c.index)), c.next) << c.index;
        EXPECT_EQ(asset.GetNameByIndex(c.index), c.name) << c.index;
    }

    // Runs after the table because it changes the catalogue: once song 3 is unlocked,
    // GetNextIndex(2) returns it instead of null.
    EXPECT_EQ(IdOf(asset.UnlockNextIndex(2)), "c");
    EXPECT_EQ(IdOf(asset.GetNextIndex(2)), "c");
    EXPECT_EQ(IdOf(asset.UnlockNextIndex(3)), "null");
}

TEST(ScenesAsset, FirstSongStillLockedOrNeverWon) {
    // Song a is owned and completed, so it is skipped. Song b is returned for being locked, even
    // though its complete value is 1.
    EXPECT_EQ(IdOf(Make({{"a", "A", 1, true, 2}, {"b", "A", 2, false, 1}, {"c", "A", 3}}).GetScenePrevLock()), "b");
    // Here b is owned, but a complete value of 0 is enough to stop on it.
    EXPECT_EQ(IdOf(Make({{"a", "A", 1, true, 2}, {"b", "A", 2, true, 0}}).GetScenePrevLock()), "b");
    EXPECT_EQ(IdOf(Make({{"a", "A", 1, true, 1}}).GetScenePrevLock()), "null");
}

TEST(ScenesAsset, ABundleHasNewsWhenOneOfItsSongsCarriesATag) {
    // The id c is not a bundle: that song belongs to A, so asking for bundle "C" covers an unknown
    // title.
    const ScenesAsset asset = Make({{"a", "A", 1}, {"b", "B", 2, true, 0, eSongTag::Dark}, {"c", "A", 3}});
    EXPECT_FALSE(asset.CheckBundleHasNew("A"));
    EXPECT_TRUE(asset.CheckBundleHasNew("B"));
    EXPECT_FALSE(asset.CheckBundleHasNew("C"));
}

TEST(ScenesAsset, BestStarsKeepTheHighestPerDifficulty) {
    ScenesAsset asset = Make({{"a", "A", 1}, {"b", "A", 2}});
    struct Step {
        const char* difficult;
        std::int32_t stars;
        std::vector<std::int32_t> expected;
    };
    // The steps build on each other. The slots are easy, normal, hard, and the name is matched in
    // any case. "Hard" with 1 leaves the stored 2 alone, and the unknown "nightmare" counts as the
    // first slot, raising it from 1 to 2.
    const std::vector<Step> steps{
        {"hard", 2, {0, 0, 2}}, {"Hard", 1, {0, 0, 2}},   {"HARD", 3, {0, 0, 3}},
        {"easy", 1, {1, 0, 3}}, {"normal", 2, {1, 2, 3}}, {"nightmare", 2, {2, 2, 3}},
    };
    for (const auto& step : steps) {
        asset.SaveBestRatingStarNumber(step.difficult, "b", step.stars);
        EXPECT_EQ(asset.list[1]->bestRatings, step.expected) << step.difficult << " " << step.stars;
    }
    EXPECT_EQ(asset.GetBestRatingStarNumber("hard", "b"), 3);
    EXPECT_EQ(asset.GetBestRatingStarNumber("normal", "b"), 2);
    EXPECT_EQ(asset.GetBestRatingStarNumber("hard", "a"), 0);
    // Stars are never filed under the fallback song of an unknown id.
    asset.SaveBestRatingStarNumber("hard", "gone", 3);
    // Song a is the one GetSceneById returns for "gone", so its stars must still be zero.
    EXPECT_EQ(asset.list[0]->bestRatings, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(asset.GetBestRatingStarNumber("hard", "gone"), 0);
}

TEST(ScenesAsset, BestStarsSurviveAShortRatingsArray) {
    ScenesAsset asset = Make({{"a", "A", 1}});
    // Only the first slot exists. Reading the third gives 0, and saving 2 there fills the gap with
    // a zero: {1} becomes {1, 0, 2}.
    asset.list[0]->bestRatings = {1};
    EXPECT_EQ(asset.GetBestRatingStarNumber("hard", "a"), 0);
    asset.SaveBestRatingStarNumber("hard", "a", 2);
    EXPECT_EQ(asset.list[0]->bestRatings, (std::vector<std::int32_t>{1, 0, 2}));
}

TEST(ScenesAsset, ResetDataOwnsTheFirstFiveSongsAndClearsStars) {
    std::vector<Song> songs;
    // Positions 0, 2, 4 and 6 start unlocked, so the reset has to open 1 and 3 and also lock 6
    // again.
    for (int i = 0; i < 7; ++i) songs.push_back({"s" + std::to_string(i), "A", i + 1, i % 2 == 0, 3});
    ScenesAsset asset = Make(songs);
    for (const auto& song : asset.list) {
        song->bestRatings = {3, 3, 3};
        song->isSelected = true;
        song->count = 5;
        song->unlockPay = 1;
    }
    asset.Current();

    asset.ResetData();
    for (std::size_t i = 0; i < asset.list.size(); ++i) {
        const auto& song = *asset.list[i];
        EXPECT_EQ(song.isUnlocked, i < 5) << i;
        EXPECT_FALSE(song.isSelected);
        EXPECT_EQ(song.count, 0);
        EXPECT_EQ(song.unlockPay, 0);
        EXPECT_EQ(song.complete, 0);
        EXPECT_EQ(song.bestRatings, (std::vector<std::int32_t>{0, 0, 0}));
    }
    // No song is selected any more, as the loop has just checked, and Current then answers with
    // the first one.
    EXPECT_EQ(asset.Current(), asset.list[0]);

    asset.list[3]->isSelected = true;
    asset.UnSelectAll();
    for (const auto& song : asset.list) EXPECT_FALSE(song->isSelected);
}
