// Path segment helpers.
#include "game/core/FileUtils.h"

namespace game {

namespace {

// Narrows a path to a name through views that copy nothing until the final string, then derives
// the id from that name in three replacement passes, each building a new string.
constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Builds a new text rather than replacing in place: g++ 12 at -O2 misreads in-place
// replace as an overlapping copy (-Wrestrict).
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0;;) {
        // `from` must not be empty: the search would then match at `at` without moving on. Text
        // already put in is not searched again.
        const auto hit = text.find(from, at);
        out.append(text.substr(at, hit == std::string_view::npos ? std::string_view::npos : hit - at));
        if (hit == std::string_view::npos) return out;
        out.append(to);
        at = hit + from.size();
    }
}

}  // namespace

std::string FileUtils::GetNameByPath(std::string_view pathOrUrl) {
    if (pathOrUrl.empty()) return {};
    const auto slash = pathOrUrl.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? pathOrUrl : pathOrUrl.substr(slash + 1);
    const auto dot = last.find('.');
    if (dot == std::string_view::npos) return {};
    return std::string(Trim(last.substr(0, dot)));
}

std::string FileUtils::GetIdByPath(std::string_view pathOrUrl) {
    const std::string name = GetNameByPath(pathOrUrl);
    // The order matters: "A - B-C D" becomes "A_B-C D", "A_B_C D", then "A_B_C_D"; with "-" first,
    // "A - B" would end as "A___B".
    return ReplaceAll(ReplaceAll(ReplaceAll(name, " - ", "_"), "-", "_"), " ", "_");
}

}  // namespace game
