// Lane codes of a chart note; codes 4–7 name the lanes of the section's other side.
#pragma once

#include <cstdint>

namespace game::Zorvik {

// Any 32-bit code is held as written, codes outside 0–7 included.
enum class NoteType : std::int32_t {
    Left = 0,
    Down = 1,
    Up = 2,
    Right = 3,
    RLeft = 4,
    RDown = 5,
    RUp = 6,
    RRight = 7,
};

}  // namespace game::Zorvik
