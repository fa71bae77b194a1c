// The outcome of an unlock together with the item it concerns.
#pragma once

#include "game/data/PurchaseResult.h"

#include <memory>

namespace game {

template <class T>
struct Purchase {
    PurchaseResult result = PurchaseResult::UnknownItem;
    // The catalogue entry concerned; null for UnknownItem, and for a random skin not drawn.
    std::shared_ptr<T> item;

    // Whether the player owns the item now, so the screen can go on to play or wear it.
    bool owned() const {
        return result == PurchaseResult::Unlocked || result == PurchaseResult::AlreadyUnlocked;
    }
};

}  // namespace game
