// Keeps a file that could not be read beside it, so that starting afresh loses nothing.
#pragma once

#include "engine/platform/DateTime.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class UnreadableFile {
public:
    static constexpr std::string_view kMarker = ".unreadable-";
    // Copies of one file kept at most; older ones are removed.
    static constexpr std::size_t kKept = 3;

    // Renames `file` to "<name>.unreadable-<yyyyMMddTHHmmss of utcNow>" in its folder (with
    // "-2", "-3", ... when that name is taken) and removes all but the kKept newest copies
    // of that file. Returns the kept path, or nothing when there was no file or it could not
    // be moved (logged); only a regular file is moved. Every kept path also waits in TakeKept.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                                          DateTime utcNow = DateTime::UtcNow());
    // The paths kept since the last call, oldest first, so that the player can be told once.
    static std::vector<std::filesystem::path> TakeKept();

private:
    static void RemoveOldCopies(const std::filesystem::path& file);
};

}  // namespace engine
