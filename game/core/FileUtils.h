// Names and ids taken from the last segment of a path or URL.
#pragma once

#include <string>
#include <string_view>

namespace game {

class FileUtils {
public:
    // The last segment after '/', up to its first '.', trimmed; empty for an empty input or a
    // last segment without '.'.
    static std::string GetNameByPath(std::string_view pathOrUrl);
    // GetNameByPath with " - ", then '-', then ' ' turned into '_'.
    static std::string GetIdByPath(std::string_view pathOrUrl);
};

}  // namespace game
