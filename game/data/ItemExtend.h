// Queries on catalogue items that depend on the player's record.
#pragma once

#include "game/data/SaveData.h"
#include "game/data/UserData.h"

namespace game {

class ItemExtend {
public:
    // Cash items when the balance covers the price; Ads items always; no other kind.
    static bool IsCanUnlock(const SaveData& item, const UserData& user);
};

}  // namespace game
