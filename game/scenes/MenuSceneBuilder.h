// The whole game's part of the main scene: the flow managers, adverts, music, the UI manager and the
// main and result screens with the reward popup, the settings popup with its debug panel, the
// rating and feedback popups, and the menu's canvas (splash, loading screen, message box); the toast.
#pragma once

#include "engine/core/Scene.h"

namespace game {

class MenuSceneBuilder {
public:
    // Sorting order of the menu canvas: above the battle's HUD (10), below the toast.
    static constexpr int kCanvasOrder = 20;

    static void Build(engine::Scene& scene);
};

}  // namespace game
