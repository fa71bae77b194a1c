// Character catalogue rules.
#include "game/data/CharactersAsset.h"

#include <random>

namespace game {

// The empty list is handled before drawing, since no index exists in [0, 0). The drawn number is
// used unchecked, so `draw` must stay below the count it is given.
CharactersAsset::Entry CharactersAsset::GetRandom(const RandomRange& draw) const {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(draw(static_cast<int>(list.size())))];
}

// Entries are compared by id, not by pointer. With no current entry, the whole list is returned.
CharactersAsset::Entries CharactersAsset::GetListNotUse() {
    const Entry inUse = Current();
    return Select([&inUse](const CharacterData& entry) { return !inUse || entry.id != inUse->id; });
}

CharactersAsset::Entry CharactersAsset::UnlockRandom(const RandomRange& draw) {
    const Entries locked = GetNotUnlockedList();
    if (locked.empty()) return nullptr;
    // The number indexes the locked entries, not the catalogue: with 2 of 5 skins locked, `draw`
    // gets 2. The entries are shared pointers, so the flag set next changes the catalogue's own
    // skin.
    const Entry chosen = locked[static_cast<std::size_t>(draw(static_cast<int>(locked.size())))];
    chosen->isUnlocked = true;
    return chosen;
}

void CharactersAsset::UpdateData() {
    list.clear();
    // The old current skin is no longer in the catalogue.
    current = nullptr;
    for (std::size_t position = 0; position < playerAvatars.size(); ++position) {
        const std::string& sprite = playerAvatars[position];
        auto entry = std::make_shared<CharacterData>();
        entry->id = sprite;
        const auto dash = sprite.find('-');
        // The id keeps the full sprite name. "02-red-hat" is named "red-hat", and a name without a
        // dash is used whole.
        entry->name = dash == std::string::npos ? sprite : sprite.substr(dash + 1);
        entry->index = static_cast<std::int32_t>(position);
        entry->thumbnail = sprite;
        entry->unlockType = UnlockType::Ads;
        entry->unlockPrice = kAdvertsPerSkin;
        entry->isUnlocked = position == 0;
        entry->isSelected = position == 0;
        list.push_back(std::move(entry));
    }
}

int CharactersAsset::UniformRange(int count) {
    static std::mt19937 engine{std::random_device{}()};
    // Both bounds are inclusive, hence count - 1; `count` must be at least 1.
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

}  // namespace game
