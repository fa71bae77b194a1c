// Difficulty lookup.
#include "game/data/GameConfigs.h"

#include <algorithm>

namespace game {

std::size_t GameConfigs::GetDifficultIndex(std::string_view difficult) {
    std::string lower(difficult);
    // Only ASCII letters change, the same on every device.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    const auto found = std::find(difficults.begin(), difficults.end(), lower);
    return found == difficults.end() ? 0 : static_cast<std::size_t>(found - difficults.begin());
}

}  // namespace game
