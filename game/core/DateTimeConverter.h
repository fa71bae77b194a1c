// Date texts of saves read back as date-times, and the time left until a moment as a count-down.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace game {

class DateTimeConverter {
public:
    // Saves hold the fixed en-US form of DateTime::ToString whatever the device language, so
    // that is the form read; anything else gives 1999-01-01 00:00:00.
    static engine::DateTime ToDateTime(std::string_view text);
    // "mm:ss" while the hours part of the span left is 0, else "hh:mm:ss"; whole days are not
    // shown. Empty when pointTime is not after now.
    static std::string ToCountDown(engine::DateTime pointTime, engine::DateTime now = engine::DateTime::Now());
};

}  // namespace game
