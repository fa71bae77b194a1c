// Removes the temporaries that killed processes left in a folder, by their name patterns.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

class LeftoverSweep {
public:
    // Names without a process id (from older builds) are only taken once untouched this long:
    // no writer of ours leaves its temporary alone for that time.
    static constexpr std::chrono::hours kOwnerlessAge{1};

    // Removes each entry directly in `folder` whose whole name matches `pattern` (an ECMAScript
    // regular expression whose group 1, when it matched, is the writer's process id) and whose
    // writer no longer runs; a folder goes with its contents, links are removed, not followed.
    // Failures are logged and skipped. Returns how many entries were removed.
    static std::size_t RemoveStale(const std::filesystem::path& folder, std::string_view pattern);

    // Whether a process with that id runs (one of another user counts as running).
    static bool IsRunning(long pid);
};

}  // namespace engine
