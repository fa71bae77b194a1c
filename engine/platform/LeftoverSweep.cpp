// Leftovers are matched on the whole name and judged by their writer's process, or their age.
#include "engine/platform/LeftoverSweep.h"

#include <cerrno>
#include <signal.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Walks one folder, without going into its subfolders, and deletes the entries whose writer is
// gone. Group 1 of the name match, when present, is looked up as a process id; a name without it
// is judged by its last write time, and if that time cannot be read the entry stays. An entry that
// cannot be removed is logged and the walk goes on.
bool LongUntouched(const fs::path& path) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    return !error && fs::file_time_type::clock::now() - written > LeftoverSweep::kOwnerlessAge;
}

bool IsStale(const fs::path& path, const std::smatch& match) {
    if (!match[1].matched) return LongUntouched(path);
    try {
        return !LeftoverSweep::IsRunning(std::stol(match[1].str()));
    } catch (const std::out_of_range&) {
        // More digits than a long holds cannot be a process id, so no writer can be running.
        return true;
    }
}

}  // namespace

bool LeftoverSweep::IsRunning(long pid) {
    // kill reads 0 and negative ids as process groups, so they must not reach it.
    if (pid <= 0) return false;
    if (pid == ::getpid()) return true;
    // Signal 0 delivers nothing and only checks that the process exists.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::size_t LeftoverSweep::RemoveStale(const fs::path& folder, std::string_view pattern) {
    const std::regex name{std::string(pattern)};
    std::size_t removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string fileName = it->path().filename().string();
        std::smatch match;
        if (!std::regex_match(fileName, match, name) || !IsStale(it->path(), match)) continue;
        std::error_code failed;
        fs::remove_all(it->path(), failed);
        if (failed) {
            Log::Warning("[Leftovers] Cannot remove " + it->path().string() + ": " + failed.message());
            continue;
        }
        ++removed;
    }
    if (removed > 0) Log::Info("[Leftovers] Removed " + std::to_string(removed) + " left behind in " + folder.string());
    if (error && error != std::errc::no_such_file_or_directory)
        Log::Warning("[Leftovers] Cannot look through " + folder.string() + ": " + error.message());
    return removed;
}

}  // namespace engine
