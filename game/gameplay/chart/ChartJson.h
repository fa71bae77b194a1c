// Chart text to records and back, under the JSON reader's and writer's default rules.
#pragma once

#include "game/gameplay/chart/Root.h"

#include <string>
#include <string_view>

namespace game::Zorvik::Json {

class ChartJson {
public:
    // Unlisted keys are ignored and missing ones keep their defaults. A 64-bit field
    // takes a fractional number rounded half to even; a fractional number in a 32-bit
    // field, a value of the wrong kind, or a note number beyond the decimal type
    // make the text unreadable: std::runtime_error saying where.
    static Song::Root Parse(std::string_view text);

    // Compact text, keys in declared order; absent optional keys are left out.
    static std::string Serialize(const Song::Root& root);
};

}  // namespace game::Zorvik::Json
