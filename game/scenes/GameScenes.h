// Registers every scene builder of the game, in build order.
#pragma once

#include "engine/core/SceneManager.h"

namespace game {

class GameScenes {
public:
    // What the main scene holds: the data managers for a battle started from the command line,
    // or the whole game from the splash to the menu, its songs and results.
    enum class Content { Battle, WholeGame };

    static void RegisterAll(engine::SceneManager& scenes, Content content = Content::Battle);

private:
    static void BuildSplash(engine::Scene& scene);
    static void BuildMain(engine::Scene& scene);
    static void BuildWholeGameMain(engine::Scene& scene);
};

}  // namespace game
