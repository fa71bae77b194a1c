// Which song the level analytics name; the data manager answers once it runs.
#pragma once

#include <functional>
#include <string>

namespace game {

struct LevelContext {
    static inline std::function<std::string()> currentLevelId;

    static std::string CurrentLevelId() { return currentLevelId ? currentLevelId() : std::string(); }
};

}  // namespace game
