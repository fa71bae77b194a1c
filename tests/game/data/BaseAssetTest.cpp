// The current entry of a catalogue, its change notices, its lists and its debug and reset toggles.
#include "game/data/BaseAsset.h"

#include "game/data/CharacterData.h"
#include "tests/game/data/SubscriberRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::CharacterData;
using Catalogue = game::BaseAsset<CharacterData>;
using testing_support::SubscriberRecorder;

namespace {

// Checks how a catalogue finds, keeps and changes its current entry, and what the lists, UnlockAll
// and ResetData make of the entries. Make gives them the ids id0, id1 and so on by position, so
// results can be compared as lists of ids. Current() is not a plain getter: it remembers what it
// found and, with no usable selection, unlocks and selects the first entry. The order of calls and
// checks within a test therefore matters.
struct Item {
    std::string name;
    bool isUnlocked = false;
    bool isSelected = false;
    std::int32_t unlockPrice = 1;
};

Catalogue Make(const std::vector<Item>& items) {
    Catalogue catalogue;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto entry = std::make_shared<CharacterData>();
        entry->id = "id" + std::to_string(i);
        entry->name = items[i].name;
        entry->index = static_cast<std::int32_t>(i);
        entry->isUnlocked = items[i].isUnlocked;
        entry->isSelected = items[i].isSelected;
        entry->unlockPrice = items[i].unlockPrice;
        catalogue.list.push_back(entry);
    }
    return catalogue;
}

// A null entry or a missing id becomes a visible word, so a bad list shows up as a mismatch and
// not as a crash.
std::vector<std::string> Ids(const Catalogue::Entries& entries) {
    std::vector<std::string> ids;
    for (const auto& entry : entries) ids.push_back(entry ? entry->id.value_or("?") : "null");
    return ids;
}

}  // namespace

TEST(BaseAsset, CurrentIsFoundFromTheSelection) {
    struct Case {
        const char* what;
        std::vector<Item> items;
        std::string expected;
    };
    // In the second row id2 is selected but locked and is passed over, and id1 wins over id0
    // because it comes later in the list.
    const std::vector<Case> cases{
        {"nothing selected: the first, forced", {{"a"}, {"b", true, false}}, "id0"},
        {"the last selected and unlocked", {{"a", true, true}, {"b", true, true}, {"c", false, true}}, "id1"},
        {"a selected entry without a name falls through", {{"a"}, {"", true, true}}, "id0"},
        {"selected but locked does not count", {{"a", true}, {"b", false, true}}, "id0"},
    };
    for (const auto& c : cases) {
        Catalogue catalogue = Make(c.items);
        const auto current = catalogue.Current();
        ASSERT_TRUE(current) << c.what;
        EXPECT_EQ(current->id, c.expected) << c.what;
        // Holds for the forced choice as well: in the first row id0 starts locked and unselected
        // and is changed by the call.
        EXPECT_TRUE(current->isUnlocked) << c.what;
        EXPECT_TRUE(current->isSelected) << c.what;
    }
    EXPECT_EQ(Make({}).Current(), nullptr);
}

TEST(BaseAsset, CurrentStaysOnceFoundWhileItHasAName) {
    Catalogue catalogue = Make({{"a", true}, {"b", true, true}});
    EXPECT_EQ(catalogue.Current(), catalogue.list[1]);
    // Flags changed by hand do not move the current entry, because it is remembered after the
    // first call.
    catalogue.list[0]->isSelected = true;
    catalogue.list[1]->isSelected = false;
    EXPECT_EQ(catalogue.Current(), catalogue.list[1]);

    // An empty name makes the remembered entry unusable, so the search runs again and finds the
    // first entry, selected by hand above.
    catalogue.list[1]->name = "";
    EXPECT_EQ(catalogue.Current(), catalogue.list[0]);
}

TEST(BaseAsset, SettingCurrentMovesTheSelectionAndTellsOnce) {
    Catalogue catalogue = Make({{"a", true, true}, {"b", true}, {"c", false, false, 1}});
    SubscriberRecorder<Catalogue::Entry, Catalogue::Entries> recorder(catalogue.OnChanged);
    catalogue.set_Current(catalogue.list[0]);
    catalogue.set_Current(catalogue.list[1]);
    // Setting the same entry again sends no notice, so three calls leave two records. The first
    // call did count, although that entry was already marked as selected.
    catalogue.set_Current(catalogue.list[1]);

    EXPECT_FALSE(catalogue.list[0]->isSelected);
    EXPECT_TRUE(catalogue.list[1]->isSelected);
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(std::get<0>(recorder.calls[1]), catalogue.list[1]);
    // The notice carries the unlocked entries only, so the locked id2 is missing.
    EXPECT_EQ(Ids(std::get<1>(recorder.calls[1])), (std::vector<std::string>{"id0", "id1"}));

    // Null is accepted: it clears the old selection and is still announced, with a null entry.
    catalogue.set_Current(nullptr);
    EXPECT_FALSE(catalogue.list[1]->isSelected);
    ASSERT_EQ(recorder.calls.size(), 3u);
    EXPECT_EQ(std::get<0>(recorder.calls[2]), nullptr);
}

TEST(BaseAsset, SetChangedTellsTheGivenEntry) {
    Catalogue catalogue = Make({{"a", true}, {"b"}});
    SubscriberRecorder<Catalogue::Entry, Catalogue::Entries> recorder(catalogue.OnChanged);
    // The entry passed on is the given one, even though it is locked and was never made current.
    // The list with it still holds only unlocked entries.
    catalogue.SetChanged(catalogue.list[1]);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(std::get<0>(recorder.calls[0]), catalogue.list[1]);
    EXPECT_EQ(Ids(std::get<1>(recorder.calls[0])), (std::vector<std::string>{"id0"}));
}

TEST(BaseAsset, UnlockedAndLockedLists) {
    // "b" is unlocked but its price of -1 keeps it out of the unlocked list, and so it is in
    // neither list. A price of 0 does not exclude an entry.
    Catalogue catalogue = Make({{"a", true, false, 0}, {"b", true, false, -1}, {"c", false}, {"d", true, false, 5}});
    EXPECT_EQ(Ids(catalogue.unlockedList()), (std::vector<std::string>{"id0", "id3"}));
    EXPECT_EQ(Ids(catalogue.GetNotUnlockedList()), (std::vector<std::string>{"id2"}));
}

TEST(BaseAsset, UnlockAllTogglesAndLeavesTheFirstOwnedAndCurrent) {
    Catalogue catalogue = Make({{"a"}, {"b", true, true}, {"c"}});
    // Makes "b" the remembered entry, so the checks below show that UnlockAll replaces it.
    catalogue.Current();

    EXPECT_TRUE(catalogue.UnlockAll());
    for (const auto& entry : catalogue.list) EXPECT_TRUE(entry->isUnlocked);
    EXPECT_EQ(catalogue.Current(), catalogue.list[0]);
    EXPECT_FALSE(catalogue.list[1]->isSelected);

    // With everything unlocked the same call locks all but the first entry again, and false
    // reports that direction.
    EXPECT_FALSE(catalogue.UnlockAll());
    EXPECT_TRUE(catalogue.list[0]->isUnlocked);
    EXPECT_FALSE(catalogue.list[1]->isUnlocked);
    EXPECT_FALSE(catalogue.list[2]->isUnlocked);
    EXPECT_EQ(catalogue.Current(), catalogue.list[0]);

    EXPECT_FALSE(Make({}).UnlockAll());
}

TEST(BaseAsset, ResetDataKeepsOnlyTheFirstOwnedAndForgetsTheCurrent) {
    Catalogue catalogue = Make({{"a"}, {"b", true, true}});
    for (const auto& entry : catalogue.list) {
        entry->count = 4;
        entry->unlockPay = 2;
        entry->complete = 3;
        entry->bestRatings = {1, 2, 3};
    }
    // Fixes "b" as current before the reset, so that the last check can tell whether it was
    // forgotten.
    EXPECT_EQ(catalogue.Current(), catalogue.list[1]);

    catalogue.ResetData();
    EXPECT_TRUE(catalogue.list[0]->isUnlocked);
    EXPECT_FALSE(catalogue.list[1]->isUnlocked);
    for (const auto& entry : catalogue.list) {
        EXPECT_EQ(entry->count, 0);
        EXPECT_EQ(entry->unlockPay, 0);
        EXPECT_EQ(entry->complete, 0);
        // Has to be checked before Current() is called again, since that call selects the first
        // entry.
        EXPECT_FALSE(entry->isSelected);
        // Best ratings outlast the reset, unlike the counters set to zero above.
        EXPECT_EQ(entry->bestRatings, (std::vector<std::int32_t>{1, 2, 3}));
    }
    EXPECT_EQ(catalogue.Current(), catalogue.list[0]);
}
