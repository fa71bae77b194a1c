// Makes the character shop's objects on a canvas of its own, laid out for 1080x1920, and the
// button on the menu that opens it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/screens/shop/PopupCharacter.h"

namespace game {

class CharacterShopBuilder {
public:
    // Above the main screen and the daily popup, below the reward popup that announces a skin.
    static constexpr int kSortingOrder = 16;

    // Tabs "BOYFRIEND" and "GIRLFRIEND"; the cards are named after their skins. Its top left
    // stays clear, so the stage behind shows the skin worn (InshopCharacterSwitcher).
    static PopupCharacter& Build(engine::Transform& parent, PopupCharacter::SpriteLookup sprites);
    // "SHOP", centred at `position` from the parent's top-right corner.
    static engine::GameObject& BuildButton(engine::GameObject& parent, PopupCharacter& shop, engine::Vector2 position);
};

}  // namespace game
