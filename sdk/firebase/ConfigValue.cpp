// Reading a remote value in the kind asked for.
#include "sdk/firebase/ConfigValue.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "engine/core/AsciiCase.h"

namespace sdk {

namespace {

template <class Number>
Number Parse(const std::string& text, const char* kind) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        throw std::invalid_argument("\"" + text + "\" is not " + kind);
    return value;
}

bool OneOf(std::string_view text, const auto& words) {
    for (std::string_view word : words)
        if (text == word) return true;
    return false;
}

}  // namespace

std::int64_t ConfigValue::LongValue() const { return Parse<std::int64_t>(text, "an integer"); }

double ConfigValue::DoubleValue() const { return Parse<double>(text, "a number"); }

bool ConfigValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 6> kTrue{"true", "t", "yes", "y", "on", "1"};
    static constexpr std::array<std::string_view, 7> kFalse{"false", "f", "no", "n", "off", "0", ""};
    const std::string lower = engine::ToLowerAscii(text);
    if (OneOf(lower, kTrue)) return true;
    if (OneOf(lower, kFalse)) return false;
    throw std::invalid_argument("\"" + text + "\" is not a boolean");
}

}  // namespace sdk
