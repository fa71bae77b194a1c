// Unlocking and choosing the skins of the character catalogues, saved at once.
#pragma once

#include "game/data/CharactersAsset.h"
#include "game/data/Purchase.h"
#include "game/data/eCharacterType.h"

#include <string_view>

namespace game {

// The shop calls these with the catalogue of its tab and the id of a skin; a skin the
// player owns after the call is the current one of its catalogue, and every change is
// saved right away, so closing the game between two adverts keeps the progress.
class CharacterUnlock {
public:
    // The price of a random skin when there is no configuration.
    static constexpr std::int32_t kRandomSkinPriceWithoutConfig = 1000;

    // A locked Cash skin for its price in coins (see CoinPurchase); an owned skin is chosen
    // without paying.
    static Purchase<CharacterData> WithCoins(eCharacterType type, std::string_view id);
    // Called once a rewarded advert was watched to its end: counts it towards an Ads skin,
    // which is unlocked when the adverts reach its price. An owned skin is chosen.
    static Purchase<CharacterData> ByAdvert(eCharacterType type, std::string_view id);
    // Makes an owned skin current, or a locked one whose adverts are all watched, which is
    // unlocked first; a skin still to be paid for stays as it is (StillLocked).
    static Purchase<CharacterData> Choose(eCharacterType type, std::string_view id);
    // One of the locked skins, each with the same chance, for the configuration's
    // priceUpgradeRoom coins. The coins are checked first; with none locked nothing is paid.
    // The skin is not made current: the shop presents it first. Without `draw` the
    // catalogue's own uniform draw picks.
    static Purchase<CharacterData> RandomWithCoins(eCharacterType type, const CharactersAsset::RandomRange& draw = {});
    static std::int32_t RandomSkinPrice();

    // The run-time catalogue the type follows; null while it is not built.
    static CharactersAsset* Catalogue(eCharacterType type);
};

}  // namespace game
