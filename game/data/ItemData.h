// The common base of the authored reward items.
#pragma once

#include <string>

namespace game {

// Not part of the save file, so its texts are never null.
class ItemData {
public:
    std::string id = "default";
};

}  // namespace game
