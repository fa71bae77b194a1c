// Makes the on-screen toast: a framed, rounded banner with icon, message and close button.
#pragma once

#include "engine/core/Transform.h"
#include "game/ui/UIToast.h"

namespace game {

class ToastBuilder {
public:
    // Above every other canvas, so toasts and the loading blocker cover the screens.
    static constexpr int kSortingOrder = 1000;

    // A root canvas of its own (laid out for 1080x1920) under `parent`, holding the toast.
    static UIToast& Build(engine::Transform& parent);
};

}  // namespace game
