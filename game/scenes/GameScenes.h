// Registers every scene builder of the game, in build order.
#pragma once

#include "engine/core/SceneManager.h"

namespace game {

class GameScenes {
public:
    static void RegisterAll(engine::SceneManager& scenes);

private:
    static void BuildSplash(engine::Scene& scene);
    static void BuildMain(engine::Scene& scene);
};

}  // namespace game
