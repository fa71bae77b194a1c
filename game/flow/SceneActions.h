// A list of actions wired in a scene, run in order.
#pragma once

#include <functional>
#include <vector>

namespace game {

using SceneActions = std::vector<std::function<void()>>;

inline void RunActions(const SceneActions& actions) {
    for (const auto& action : actions)
        if (action) action();
}

}  // namespace game
