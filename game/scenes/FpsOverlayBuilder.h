// Makes the frame counter shown in debug mode, over everything but the toast.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

class FpsOverlayBuilder {
public:
    static constexpr int kSortingOrder = 900;

    // The inactive FPSDisplay object in the top-left corner: highest, average, lowest and current.
    static engine::GameObject& Build(engine::Transform& parent);
};

}  // namespace game
