// The one naming style of every analytics event the game sends.
#pragma once

#include <string>
#include <string_view>

namespace game {

// The first 32 characters of a name of 32 or more, lower-cased, with "ı" as "i" and "." as "_".
std::string NormalizeEventName(std::string_view name);
// Lower-cased.
std::string NormalizeParameterName(std::string_view name);
// A text without "_" gets "_" before each upper-case A-Z inside a word and is lower-cased
// ("IRON" -> "i_r_o_n", "Wifi" -> "wifi"); one with "_" is kept. Then "ı" becomes "i".
std::string NormalizeParameterText(std::string_view text);

}  // namespace game
