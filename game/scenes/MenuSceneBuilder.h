// The whole game's part of the main scene: the flow managers, adverts, music, the UI manager and the
// menu's canvas (splash, stand-in main and result screens, loading screen, toast).
#pragma once

#include "engine/core/Scene.h"

namespace game {

// The real screens plug in at WireScreens: MainScreenBuilder and ResultScreenBuilder replace the
// stand-ins there and set the same four GameUIManager hooks.
class MenuSceneBuilder {
public:
    // Sorting order of the menu canvas: above the battle's HUD (10), below the toast.
    static constexpr int kCanvasOrder = 20;

    static void Build(engine::Scene& scene);
};

}  // namespace game
