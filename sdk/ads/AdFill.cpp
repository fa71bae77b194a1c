// Names of the stand-in networks' fill behaviours.
#include "sdk/ads/AdFill.h"

#include <array>
#include <utility>

namespace sdk {
namespace {

// Both functions search this table, so a new enumerator needs a row here: without one, ToString
// falls back to "fill" and ParseAdFill can never return it.
constexpr std::array<std::pair<std::string_view, AdFill>, 3> kNames{{
    {"fill", AdFill::Fill},
    {"nofill", AdFill::NoFill},
    {"fail", AdFill::Fail},
}};

}  // namespace

std::string_view ToString(AdFill fill) {
    for (const auto& [name, value] : kNames)
        if (value == fill) return name;
    return "fill";
}

std::optional<AdFill> ParseAdFill(std::string_view name) {
    for (const auto& [text, value] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace sdk
