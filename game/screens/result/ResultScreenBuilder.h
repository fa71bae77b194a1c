// Makes the result screen and the gift popup on canvases of their own, with the generated art.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/media/Sprite.h"
#include "game/screens/result/PopupReward.h"
#include "game/screens/result/UIGameOver.h"

namespace game {

class ResultScreenBuilder {
public:
    // A generated picture by resource name ("ui/panel", "ratings/sick"); none where it is
    // missing, and a drawn shape takes its place.
    using SpriteLookup = std::function<std::optional<engine::Sprite>(std::string_view resource)>;

    static constexpr int kSortingOrder = 200;
    static constexpr int kNextSongCards = 3;

    // A root canvas (laid out for 1080x1920) under `parent` holding UIGameOver, hidden.
    static UIGameOver& Build(engine::Transform& parent, const SpriteLookup& sprite = nullptr);
    // The same for PopupReward, above the result screen.
    static PopupReward& BuildPopupReward(engine::Transform& parent, const SpriteLookup& sprite = nullptr);
};

}  // namespace game
