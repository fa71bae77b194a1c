// What a stand-in network does with the adverts asked of it.
#pragma once

#include <optional>
#include <string_view>

namespace sdk {

enum class AdFill {
    Fill,    // loads succeed and adverts show
    NoFill,  // every load fails: nothing to show
    Fail,    // loads succeed, every show fails
};

// The names the settings file and the scenario step use: "fill", "nofill", "fail".
std::string_view ToString(AdFill fill);
std::optional<AdFill> ParseAdFill(std::string_view name);

}  // namespace sdk
