// Whether the player can unlock an item now.
#include "game/data/ItemExtend.h"

namespace game {

bool ItemExtend::IsCanUnlock(const SaveData& item, const UserData& user) {
    switch (item.unlockType) {
        case UnlockType::Cash: return user.totalCoin() >= item.unlockPrice;
        case UnlockType::Ads: return true;
        default: return false;
    }
}

}  // namespace game
