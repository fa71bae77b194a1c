// What came of an attempt to unlock a song or a skin, for the screen to act on or tell the player.
#pragma once

#include <cstdint>

namespace game {

// Every outcome but Unlocked and Progressed leaves the coins and the item as they were.
enum class PurchaseResult : std::int32_t {
    // Owned now; the price was paid.
    Unlocked,
    // An advert counted towards the price; not owned yet.
    Progressed,
    // Owned before; nothing was paid.
    AlreadyUnlocked,
    NotEnoughCoins,
    // Priced in something other than coins (adverts, levels), or not for sale at all.
    NotForCoins,
    // Not unlocked by watching adverts.
    NotForAdverts,
    // Locked, and its adverts are not all watched yet.
    StillLocked,
    // No item has that id, or the progress is not loaded.
    UnknownItem,
    // Every item of the catalogue is owned already.
    NothingToUnlock,
};

}  // namespace game
