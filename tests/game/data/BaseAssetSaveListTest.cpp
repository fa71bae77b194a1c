// Which catalogue entries are saved with which fields, and how saved progress merges back into a catalogue.
#include "game/data/BaseAsset.h"

#include "game/data/SceneData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using game::SaveData;
using game::SceneData;
using Catalogue = game::BaseAsset<SceneData>;
using Ratings = std::vector<std::int32_t>;

namespace {

// Checks which entries itemSaveList returns and how ConvertToData merges such a list back into a
// catalogue by id. Progress holds just the fields that travel both ways. Saved turns it into a
// SaveData, ProgressOf turns it back, and Make builds catalogue entries that also carry
// presentation fields. A record whose id has no entry stays with the catalogue and follows its own
// entries in the next save, until another merge or ResetData replaces it.
struct Progress {
    std::string id;
    bool isUnlocked = false;
    bool isSelected = false;
    std::int32_t count = 0;
    std::int32_t unlockPay = 0;
    std::int32_t complete = 0;
    // Three zeros mean no rating yet. A row that leaves ratings out therefore expects zeros, not
    // an empty list.
    Ratings bestRatings{0, 0, 0};

    // Compares every field, ratings included, which lets whole vectors of Progress be checked with
    // one EXPECT_EQ.
    bool operator==(const Progress&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages. It reads
// three ratings, so a value to be printed must have them.
void PrintTo(const Progress& p, std::ostream* out) {
    *out << p.id << (p.isUnlocked ? " unlocked" : " locked") << (p.isSelected ? " selected" : "") << " count "
         << p.count << " pay " << p.unlockPay << " complete " << p.complete << " ratings " << p.bestRatings[0] << ","
         << p.bestRatings[1] << "," << p.bestRatings[2];
}

// A missing id shows as "null". Ratings of another length than three become -1, -1, -1, so they
// cannot pass for three zeros and can still be printed.
Progress ProgressOf(const SaveData& item) {
    return {item.id.value_or("null"), item.isUnlocked, item.isSelected, item.count, item.unlockPay, item.complete,
            item.bestRatings.size() == 3 ? item.bestRatings : Ratings{-1, -1, -1}};
}

// Takes every entry in list order, with or without progress, unlike itemSaveList.
std::vector<Progress> ProgressOf(const Catalogue& catalogue) {
    std::vector<Progress> all;
    for (const auto& entry : catalogue.list) all.push_back(ProgressOf(*entry));
    return all;
}

// Sets the progress fields alone, so the rest keep the SaveData defaults.
SaveData Saved(const Progress& p) {
    SaveData item;
    item.id = p.id;
    item.isUnlocked = p.isUnlocked;
    item.isSelected = p.isSelected;
    item.count = p.count;
    item.unlockPay = p.unlockPay;
    item.complete = p.complete;
    item.bestRatings = p.bestRatings;
    return item;
}

// Authored entries carry presentation the save must not touch.
Catalogue Make(const std::vector<Progress>& entries) {
    Catalogue catalogue;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto entry = std::make_shared<SceneData>();
        // Assigns only the SaveData part of the entry. It has to come first, because that part
        // also holds name, index, unlockPrice and other fields set below, which it would reset to
        // defaults.
        static_cast<SaveData&>(*entry) = Saved(entries[i]);
        entry->name = "Song " + entries[i].id;
        entry->idThumb = "thumb";
        entry->index = static_cast<std::int32_t>(i + 1);
        entry->description = "text";
        entry->unlockType = game::UnlockType::Cash;
        entry->unlockPrice = 500;
        entry->isPublished = true;
        entry->songName = "title";
        catalogue.list.push_back(entry);
    }
    return catalogue;
}

}  // namespace

// Progress of any kind is kept, also on a song that is still locked.
TEST(BaseAssetSaveList, KeepsEveryEntryWithProgressInOrder) {
    // Only "untouched" has no progress and is left out of the save. Most other rows are there for
    // one kind alone: an unlock, a win count of 1 or a single star is enough to be saved.
    const Catalogue catalogue = Make({
        {"owned", true, true, 4, 0, 2, {1, 2, 3}},
        {"played but never paid", false, false, 4, 0, 0, {0, 2, 0}},
        {"untouched"},
        {"two adverts watched", false, false, 1, 2, 0, {0, 1, 0}},
        {"owned, never played", true},
        {"won once, no stars", false, false, 0, 0, 1},
        {"only a best rating", false, false, 0, 0, 0, {0, 0, 1}},
    });

    const std::vector<SaveData> saved = catalogue.itemSaveList();

    std::vector<Progress> progress;
    for (const SaveData& item : saved) progress.push_back(ProgressOf(item));
    EXPECT_EQ(progress, (std::vector<Progress>{
                            {"owned", true, true, 4, 0, 2, {1, 2, 3}},
                            {"played but never paid", false, false, 4, 0, 0, {0, 2, 0}},
                            {"two adverts watched", false, false, 1, 2, 0, {0, 1, 0}},
                            {"owned, never played", true},
                            {"won once, no stars", false, false, 0, 0, 1},
                            {"only a best rating", false, false, 0, 0, 0, {0, 0, 1}},
                        }));
    // The catalogue's presentation must not reach the save. Make gave each entry the price 500 and
    // the type Cash, but the saved items show the SaveData defaults, 1 and Level.
    for (const SaveData& item : saved) {
        SCOPED_TRACE(*item.id);
        EXPECT_EQ(item.name, std::nullopt);
        EXPECT_EQ(item.idThumb, std::nullopt);
        EXPECT_EQ(item.description, std::nullopt);
        EXPECT_EQ(item.index, 0);
        EXPECT_EQ(item.unlockType, game::UnlockType::Level);
        EXPECT_EQ(item.unlockPrice, 1);
        EXPECT_FALSE(item.isPublished);
    }
}

TEST(BaseAssetSaveList, MergeRules) {
    struct Case {
        const char* what;
        Progress authored;
        Progress saved;
        Progress merged;
    };
    // The two flags combine like an "or", so a save can set them but not clear them. Counters and
    // ratings are taken from the save even when lower: authored 9 and saved 0 give 0.
    const std::vector<Case> cases{
        {"progress is copied", {"s"}, {"s", true, true, 5, 1, 3, {1, 2, 3}}, {"s", true, true, 5, 1, 3, {1, 2, 3}}},
        {"saved false never locks", {"s", true}, {"s", false, false, 2}, {"s", true, false, 2}},
        {"saved false never deselects", {"s", true, true}, {"s", true, false}, {"s", true, true}},
        {"saved counters replace the authored ones", {"s", true, false, 9, 9, 9, {3, 3, 3}}, {"s", true},
         {"s", true}},
        {"absent ratings become zeros", {"s", false, false, 0, 0, 0, {2, 2, 2}}, {"s", false, false, 1, 0, 0, {}},
         {"s", false, false, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Catalogue catalogue = Make({c.authored});
        // An empty ratings list in the saved record comes out as three zeros, even where the
        // authored entry had 2, 2, 2.
        catalogue.ConvertToData({Saved(c.saved)});
        EXPECT_EQ(ProgressOf(catalogue), std::vector<Progress>{c.merged});
    }
}

// A song taken out of the catalogue for a while must find its progress when it comes back.
TEST(BaseAssetSaveList, SavedStatesOfUnknownIdsAreCarriedIntoTheNextSave) {
    Catalogue catalogue = Make({{"kept"}, {"also kept", true}});
    SaveData removed = Saved({"removed song", true, true, 8, 1, 2, {3, 0, 1}});
    // Name and price are set apart from the defaults to show that an unknown record is carried
    // whole, not just its progress.
    removed.name = "as it was saved";
    removed.unlockPrice = 250;
    // The known id stands between two unknown ones. In the next save it comes first, and the
    // unknown ones follow in the order given here.
    catalogue.ConvertToData({removed, Saved({"also kept", true, true, 3}), Saved({"gone too", false, false, 1})});
    EXPECT_EQ(ProgressOf(catalogue), (std::vector<Progress>{{"kept"}, {"also kept", true, true, 3}}));
    EXPECT_EQ(catalogue.list[0]->name, "Song kept");
    EXPECT_EQ(catalogue.list[1]->unlockPrice, 500);

    const std::vector<SaveData> saved = catalogue.itemSaveList();
    std::vector<Progress> progress;
    for (const SaveData& item : saved) progress.push_back(ProgressOf(item));
    EXPECT_EQ(progress, (std::vector<Progress>{{"also kept", true, true, 3},
                                               {"removed song", true, true, 8, 1, 2, {3, 0, 1}},
                                               {"gone too", false, false, 1}}));
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].name, "as it was saved");
    EXPECT_EQ(saved[1].unlockPrice, 250);

    // The returning song stands at another position than in the save, so the match has to go by
    // id.
    Catalogue back = Make({{"kept"}, {"removed song"}, {"also kept"}});
    back.ConvertToData(saved);
    EXPECT_EQ(ProgressOf(back), (std::vector<Progress>{{"kept"},
                                                       {"removed song", true, true, 8, 1, 2, {3, 0, 1}},
                                                       {"also kept", true, true, 3}}));
    // Two entries have progress and "gone too" is still carried, which makes three. A fourth would
    // mean that "removed song" was both merged and carried.
    EXPECT_EQ(back.itemSaveList().size(), 3u) << "a record is carried only while no entry takes it";
}

TEST(BaseAssetSaveList, ALaterMergeAndAResetReplaceTheCarriedRecords) {
    Catalogue catalogue = Make({{"kept", true}});
    catalogue.ConvertToData({Saved({"first gone", true})});
    // The second merge drops "first gone" instead of adding to it. "kept" is in neither save and
    // stays unlocked.
    catalogue.ConvertToData({Saved({"second gone", true})});
    std::vector<std::string> ids;
    for (const SaveData& item : catalogue.itemSaveList()) ids.push_back(*item.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"kept", "second gone"}));

    // The reset drops the carried record, while "kept" is still saved because the first entry
    // stays unlocked.
    catalogue.ResetData();
    ids.clear();
    for (const SaveData& item : catalogue.itemSaveList()) ids.push_back(*item.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"kept"}));
}

TEST(BaseAssetSaveList, ASaveListMergesBackIntoFreshEntries) {
    // "b" has no progress and is missing from the save list, so its fresh entry has to match
    // without being merged. "c" is selected though locked, and that must survive the trip too.
    const Catalogue played = Make({{"a", true, false, 3, 0, 1, {1, 0, 2}}, {"b"}, {"c", false, true, 2, 2, 0}});
    Catalogue fresh = Make({{"a", true}, {"b"}, {"c"}});
    fresh.ConvertToData(played.itemSaveList());
    EXPECT_EQ(ProgressOf(fresh), ProgressOf(played));
}
