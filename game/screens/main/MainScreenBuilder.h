// Makes the main screen's objects: tabs, the card list with its card template, the new-song
// popup and the overlay, on a canvas of its own laid out for 1080x1920.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/media/Sprite.h"
#include "game/screens/main/UIMainScreen.h"

namespace game {

class MainScreenBuilder {
public:
    // Resolves a picture name of the catalogue ("avatars/luna"); a picture it does not give
    // leaves the drawn panel. Without one, Build reads the packaged pictures (MainScreenArt).
    using SpriteLookup = std::function<std::optional<engine::Sprite>(const std::string&)>;
    static constexpr int kSortingOrder = 10;

    // Every button carries a label or an object name that says what it does. `quit` is what YES
    // of the quit question does.
    static UIMainScreen& Build(engine::Transform& parent, SpriteLookup sprites, std::function<void()> quit);
};

}  // namespace game
