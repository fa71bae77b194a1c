// Skin purchases and choices.
#include "game/data/CharacterUnlock.h"

#include "engine/core/Log.h"
#include "game/data/CoinPurchase.h"
#include "game/data/DataManager.h"
#include "game/data/SaturatingAdd.h"

namespace game {

namespace {

// An empty Purchase means that the catalogue or the player's progress is not there yet. Otherwise
// the result starts as UnknownItem, which is right only if the id was not found, so a caller that
// gets an item must overwrite it.
Purchase<CharacterData> Find(eCharacterType type, std::string_view id) {
    CharactersAsset* catalogue = CharacterUnlock::Catalogue(type);
    if (!catalogue || !DataManager::UserData()) return {};
    return {PurchaseResult::UnknownItem, catalogue->FindById(id)};
}

// After a change: an owned skin becomes current, and the progress is saved.
Purchase<CharacterData> Settle(eCharacterType type, Purchase<CharacterData> purchase) {
    // Catalogue needs no null check here: a purchase with an item came from Find, which had the
    // catalogue in hand.
    if (purchase.owned()) CharacterUnlock::Catalogue(type)->set_Current(purchase.item);
    // Saving comes last because Save copies the lists out of the catalogues, and must find both
    // the unlock and the new choice there.
    DataManager::Save(false);
    return purchase;
}

// For Ads skins unlockPay counts adverts watched and unlockPrice is the number needed: at a price
// of 3, a count of 2 is too few and 3 is enough.
bool AdvertsPaid(const CharacterData& skin) {
    return skin.unlockType == UnlockType::Ads && skin.unlockPay >= skin.unlockPrice;
}

}  // namespace

// Pay decides, charges and sets the unlocked flag; Settle then selects and saves. A refused
// purchase returns without a save.
Purchase<CharacterData> CharacterUnlock::WithCoins(eCharacterType type, std::string_view id) {
    Purchase<CharacterData> purchase = Find(type, id);
    if (!purchase.item) return purchase;
    purchase.result = CoinPurchase::Pay(*purchase.item);
    return purchase.owned() ? Settle(type, std::move(purchase)) : purchase;
}

// With a price of 3 and no adverts counted yet, two calls give Progressed and the third Unlocked.
// Progressed goes through Settle as well, so that the count is saved.
Purchase<CharacterData> CharacterUnlock::ByAdvert(eCharacterType type, std::string_view id) {
    Purchase<CharacterData> purchase = Find(type, id);
    if (!purchase.item) return purchase;
    CharacterData& skin = *purchase.item;
    // Tested before the unlock type, so an owned skin of whatever type can be chosen and its
    // advert count stays as it is.
    if (skin.isUnlocked) {
        purchase.result = PurchaseResult::AlreadyUnlocked;
    } else if (skin.unlockType != UnlockType::Ads) {
        purchase.result = PurchaseResult::NotForAdverts;
        return purchase;
    } else {
        skin.unlockPay = SaturatingAdd(skin.unlockPay, 1);
        skin.isUnlocked = AdvertsPaid(skin);
        purchase.result = skin.isUnlocked ? PurchaseResult::Unlocked : PurchaseResult::Progressed;
    }
    return Settle(type, std::move(purchase));
}

// Never charges coins or counts an advert; it only acts on what has been paid already.
Purchase<CharacterData> CharacterUnlock::Choose(eCharacterType type, std::string_view id) {
    Purchase<CharacterData> purchase = Find(type, id);
    if (!purchase.item) return purchase;
    CharacterData& skin = *purchase.item;
    if (skin.isUnlocked) {
        purchase.result = PurchaseResult::AlreadyUnlocked;
    } else if (AdvertsPaid(skin)) {
        // Reached when the count covers the price but the flag is not set, for example a record
        // with 3 of 3 adverts and isUnlocked false.
        skin.isUnlocked = true;
        purchase.result = PurchaseResult::Unlocked;
    } else {
        // Returning here skips Settle, so the current skin stays and nothing is saved.
        purchase.result = PurchaseResult::StillLocked;
        return purchase;
    }
    return Settle(type, std::move(purchase));
}

Purchase<CharacterData> CharacterUnlock::RandomWithCoins(eCharacterType type,
                                                         const CharactersAsset::RandomRange& draw) {
    CharactersAsset* catalogue = Catalogue(type);
    const game::UserData* user = DataManager::UserData();
    if (!user) return {};
    const std::int32_t price = RandomSkinPrice();
    // Checked before the catalogue, so a player short of coins gets NotEnoughCoins even when no
    // skin is left to unlock.
    if (user->totalCoin() < price) return {PurchaseResult::NotEnoughCoins, nullptr};
    // Must come before Spend: UnlockRandom returns null when none is locked, and the coins would
    // be gone by then.
    if (!catalogue || catalogue->GetNotUnlockedList().empty()) {
        engine::Log::Error("There is no skin to unlock!");
        return {PurchaseResult::NothingToUnlock, nullptr};
    }
    // Spend can still fail after the check above, so the skin is unlocked only once the payment
    // has gone through.
    if (!CoinPurchase::Spend(price)) return {PurchaseResult::NotEnoughCoins, nullptr};
    // An empty `draw` must not be passed on, because calling an empty std::function throws.
    Purchase<CharacterData> purchase{PurchaseResult::Unlocked,
                                     draw ? catalogue->UnlockRandom(draw) : catalogue->UnlockRandom()};
    // Saves directly, since Settle would also make the skin current.
    DataManager::Save(false);
    return purchase;
}

std::int32_t CharacterUnlock::RandomSkinPrice() {
    game::GameConfig* config = DataManager::GameConfig();
    return config ? config->priceUpgradeRoom() : kRandomSkinPriceWithoutConfig;
}

// A type other than boyfriend gets the girl catalogue. DataManager keeps ownership of the returned
// pointer.
CharactersAsset* CharacterUnlock::Catalogue(eCharacterType type) {
    return type == eCharacterType::boyfriend ? DataManager::CharactersAsset.get()
                                             : DataManager::Girl_CharactersAsset.get();
}

}  // namespace game
