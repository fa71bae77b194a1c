// The saved state of one song or character: unlocking, use and best ratings.
#pragma once

#include "game/data/FieldVisitable.h"
#include "game/data/UnlockType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The base of the song and character entries of the catalogues; every field is stored.
class SaveData : public FieldVisitable<SaveData> {
public:
    static constexpr std::size_t kDifficulties = 3;

    // An item with an empty name is not a valid current item.
    std::optional<std::string> name;
    // Saved states are matched to catalogue items by id.
    std::optional<std::string> id;
    std::optional<std::string> idThumb;
    std::int32_t index = 0;
    std::optional<std::string> description;
    UnlockType unlockType = UnlockType::Level;
    // Coins for Cash, adverts to watch for Ads; a negative price hides the item from
    // the unlocked list.
    std::int32_t unlockPrice = 1;
    bool isUnlocked = false;
    bool isPublished = false;
    bool isSelected = false;
    std::int32_t count = 0;
    // Adverts watched so far towards an Ads unlock.
    std::int32_t unlockPay = 0;
    std::int32_t complete = 0;
    // Best star rating per difficulty: easy, normal, hard.
    std::vector<std::int32_t> bestRatings = std::vector<std::int32_t>(kDifficulties, 0);

private:
    friend FieldVisitable<SaveData>;
    // Names every stored field, in the save's member order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor& visit) {
        visit("name", self.name);
        visit("id", self.id);
        visit("idThumb", self.idThumb);
        visit("index", self.index);
        visit("description", self.description);
        visit("unlockType", self.unlockType);
        visit("unlockPrice", self.unlockPrice);
        visit("isUnlocked", self.isUnlocked);
        visit("isPublished", self.isPublished);
        visit("isSelected", self.isSelected);
        visit("count", self.count);
        visit("unlockPay", self.unlockPay);
        visit("complete", self.complete);
        visit("bestRatings", self.bestRatings);
    }
};

}  // namespace game
