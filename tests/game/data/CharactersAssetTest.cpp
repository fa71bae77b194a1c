// Character catalogue rules: random picks, the skins not in use, random unlocks, rebuilding from avatars.
#include "game/data/CharactersAsset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::CharactersAsset;
using game::UnlockType;

namespace {

// Checks the catalogue on its own, with no manager, save file or engine objects. Entries named
// skin0, skin1 and so on get their owned flags from a list, and a predictable draw stands in for
// chance, so each test can name the exact entry it expects and how many candidates the draw was
// offered.
CharactersAsset Make(const std::vector<bool>& unlocked) {
    CharactersAsset asset;
    for (std::size_t i = 0; i < unlocked.size(); ++i) {
        auto entry = std::make_shared<game::CharacterData>();
        entry->id = "skin" + std::to_string(i);
        entry->name = "Skin " + std::to_string(i);
        entry->isUnlocked = unlocked[i];
        asset.list.push_back(entry);
    }
    return asset;
}

// Always the last of `count`, and remembers the count it was asked for.
struct LastOf {
    // Held as a pointer so that copies of this functor, and its const call operator, still record
    // into the test's own list.
    std::vector<int>* counts;
    int operator()(int count) const {
        counts->push_back(count);
        return count - 1;
    }
};

}  // namespace

TEST(CharactersAsset, GetRandomDrawsAmongAllEntries) {
    std::vector<int> counts;
    CharactersAsset asset = Make({true, false, false});
    EXPECT_EQ(asset.GetRandom(LastOf{&counts}), asset.list[2]);
    EXPECT_EQ(counts, (std::vector<int>{3}));
    // An empty catalogue gives null without asking for a draw, which is why the count of recorded
    // draws stays at one.
    EXPECT_EQ(Make({}).GetRandom(LastOf{&counts}), nullptr);
    EXPECT_EQ(counts.size(), 1u);
}

TEST(CharactersAsset, UnlockRandomDrawsAmongTheLockedOnly) {
    std::vector<int> counts;
    CharactersAsset asset = Make({true, false, true, false});
    // The candidates are entries 1 and 3, so the draw is among 2 and its pick, 1, means the second
    // locked entry rather than list[1].
    EXPECT_EQ(asset.UnlockRandom(LastOf{&counts}), asset.list[3]);
    EXPECT_TRUE(asset.list[3]->isUnlocked);
    EXPECT_EQ(counts, (std::vector<int>{2}));

    EXPECT_EQ(asset.UnlockRandom(LastOf{&counts}), asset.list[1]);
    EXPECT_EQ(asset.UnlockRandom(LastOf{&counts}), nullptr);
    // The third call had nothing locked left and made no draw.
    EXPECT_EQ(counts, (std::vector<int>{2, 1}));
    for (const auto& entry : asset.list) EXPECT_TRUE(entry->isUnlocked);

    // With the real draw, a single locked skin is the one unlocked.
    CharactersAsset one = Make({true, false, true});
    EXPECT_EQ(one.UnlockRandom(), one.list[1]);
}

TEST(CharactersAsset, ListNotInUseLeavesOutTheCurrentSkin) {
    CharactersAsset asset = Make({true, true, false});
    asset.set_Current(asset.list[1]);
    const auto others = asset.GetListNotUse();
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0], asset.list[0]);
    EXPECT_EQ(others[1], asset.list[2]);

    CharactersAsset single = Make({true});
    // No skin was set as current here, yet the only entry still counts as in use.
    EXPECT_TRUE(single.GetListNotUse().empty());
    EXPECT_TRUE(Make({}).GetListNotUse().empty());
}

TEST(CharactersAsset, UpdateDataBuildsAdvertSkinsFromTheAvatars) {
    CharactersAsset asset = Make({true, true});
    asset.set_Current(asset.list[1]);
    // The name is what follows the first hyphen, so later hyphens stay: boy-Neon-Blue gives
    // Neon-Blue. Without a hyphen the whole avatar is the name.
    asset.playerAvatars = {"boy-Classic", "boy-Neon-Blue", "Plain"};

    asset.UpdateData();
    ASSERT_EQ(asset.list.size(), 3u);
    const std::vector<std::string> names{"Classic", "Neon-Blue", "Plain"};
    for (std::size_t i = 0; i < asset.list.size(); ++i) {
        const auto& skin = *asset.list[i];
        EXPECT_EQ(skin.id, asset.playerAvatars[i]);
        EXPECT_EQ(skin.name, names[i]);
        EXPECT_EQ(skin.thumbnail, asset.playerAvatars[i]);
        EXPECT_EQ(skin.index, static_cast<std::int32_t>(i));
        EXPECT_EQ(skin.unlockType, UnlockType::Ads);
        EXPECT_EQ(skin.unlockPrice, 3);
        // Both old entries were owned, but the rebuild keeps none of that: only the first new skin
        // is owned and selected.
        EXPECT_EQ(skin.isUnlocked, i == 0);
        EXPECT_EQ(skin.isSelected, i == 0);
    }
    EXPECT_EQ(asset.Current(), asset.list[0]);
}
