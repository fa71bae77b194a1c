// Filling the numbered places of a text.
#include "game/ui/TextPattern.h"

#include <cctype>

namespace game {

namespace {

// Places are numbered in at most this many digits, so a number never overflows.
constexpr std::size_t kMaxDigits = 3;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string TextPattern::Fill(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    text.reserve(pattern.size());
    std::size_t at = 0;
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{', at)) {
        text += pattern.substr(at, open - at);
        std::size_t end = open + 1;
        std::size_t index = 0;
        while (end < pattern.size() && end - open <= kMaxDigits && IsDigit(pattern[end]))
            index = index * 10 + static_cast<std::size_t>(pattern[end++] - '0');
        if (end > open + 1 && end < pattern.size() && pattern[end] == '}' && index < arguments.size()) {
            text += arguments[index];
            at = end + 1;
        } else {
            text += '{';
            at = open + 1;
        }
    }
    text += pattern.substr(at);
    return text;
}

}  // namespace game
