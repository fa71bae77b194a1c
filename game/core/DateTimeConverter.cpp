// Date text parsing and count-down formatting.
#include "game/core/DateTimeConverter.h"

#include <cstdio>

namespace game {

engine::DateTime DateTimeConverter::ToDateTime(std::string_view text) {
    // Parse yields an empty optional for text it cannot read, and value_or turns that into the
    // fixed fallback date, so callers get no error.
    return engine::DateTime::Parse(text).value_or(engine::DateTime(1999, 1, 1));
}

std::string DateTimeConverter::ToCountDown(engine::DateTime pointTime, engine::DateTime now) {
    if (pointTime <= now) return {};
    const engine::TimeSpan left = pointTime - now;
    char text[16];
    // Only the hours part is tested: 1 day, 0 h, 5 min, 7 s left gives "05:07".
    if (left.Hours() == 0)
        std::snprintf(text, sizeof text, "%02d:%02d", left.Minutes(), left.Seconds());
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
    return text;
}

}  // namespace game
