// Counting numbers on text labels.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Text.h"

namespace game {

class TextExtend {
public:
    // "{0}" in the format stands for the number; an empty format shows the number alone.
    static std::string Format(std::string_view format, int value);
    // Seconds a count lasts when asked for with a time of -1.
    static float AutoDuration(float endValue);

    // Counts the label from startValue to endValue in game time, after delayTime; shows each new
    // whole number (telling onChanged), endValue at the end, then onDone. A running count on the
    // same label stops first. A timeAnimation of -1 picks the time from endValue.
    static void DOText(engine::Text& uiText, float startValue, float endValue, float timeAnimation, float delayTime,
                       std::string format, std::function<void(int)> onChanged, std::function<void()> onDone);
};

}  // namespace game
