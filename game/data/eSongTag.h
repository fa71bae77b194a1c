// The badge shown on a song of the song list.
#pragma once

#include <cstdint>

namespace game {

enum class eSongTag : std::int32_t {
    None = 0,
    Hot = 1,
    New = 2,
    Dark = 3,
};

}  // namespace game
