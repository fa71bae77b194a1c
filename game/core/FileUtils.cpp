// Path segment helpers.
#include "game/core/FileUtils.h"

namespace game {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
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
    std::string id = ReplaceAll(GetNameByPath(pathOrUrl), " - ", "_");
    id = ReplaceAll(std::move(id), "-", "_");
    return ReplaceAll(std::move(id), " ", "_");
}

}  // namespace game
