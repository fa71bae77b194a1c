// A character catalogue: the skins of the player character or of the partner.
#pragma once

#include "game/data/BaseAsset.h"
#include "game/data/CharacterData.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class CharactersAsset : public BaseAsset<CharacterData> {
public:
    // Returns a whole number in [0, count).
    using RandomRange = std::function<int(int count)>;

    // The authoring source of the entries (sprite resource names), see UpdateData.
    std::vector<std::string> playerAvatars;

    // Null when the catalogue is empty.
    Entry GetRandom(const RandomRange& draw = UniformRange) const;
    // Every entry but the current one.
    Entries GetListNotUse();
    // Unlocks one of the locked skins, each with the same chance; null when all are owned.
    Entry UnlockRandom(const RandomRange& draw = UniformRange);
    // Authoring: one Ads skin at 3 adverts per avatar sprite, named by the part of the
    // sprite's name after its first "-"; the first one owned and selected.
    void UpdateData();

    static constexpr std::int32_t kAdvertsPerSkin = 3;

private:
    static int UniformRange(int count);
};

}  // namespace game
