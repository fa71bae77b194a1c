// Numbers as the game's log lines write them.
#include "game/gameplay/NumberText.h"

#include <charconv>

namespace game {

namespace {

template <class T>
std::string Shortest(T value) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

}  // namespace

std::string NumberText::Float(float value) { return Shortest(value); }

std::string NumberText::Double(double value) { return Shortest(value); }

}  // namespace game
