// Resolves the data and resources folders once per process, unless told otherwise.
#include "engine/platform/AppPaths.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Works out where the data and assets folders are and remembers both in one process-wide record
// guarded by a mutex. The getters resolve an empty path on first request, trying an environment
// variable before the standard places. The setters overwrite a path or clear it, and a cleared
// path is resolved again by the next getter. Resolving runs with the mutex held, so the helpers
// below must not call the getters or setters themselves.
struct Folders {
    std::mutex mutex;
    fs::path data;
    bool dataCreated = false;
    fs::path assets;
};

Folders& State() {
    static Folders folders;
    return folders;
}

// Resolved once, so a later change of the working folder does not move it.
fs::path Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path result = fs::absolute(path, ec);
    // Normalizing works on the text alone: "/a/b/../c" becomes "/a/c" without looking at links. If
    // the path cannot be made absolute it comes back unchanged.
    return ec ? path : result.lexically_normal();
}

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset.
    return value && *value ? Absolute(value) : fs::path();
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    // The strings in entry point into buffer, so the path has to be built before this function
    // returns. A failed lookup gives an empty path.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

fs::path DefaultDataFolder() {
    if (fs::path folder = FromEnvironment(AppPaths::kDataFolderVariable); !folder.empty()) return folder;
    // Relative values are invalid by the XDG rules and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty value is not absolute either, so it also leads to the home folder.
    fs::path base = xdg && fs::path(xdg).is_absolute() ? fs::path(xdg) : HomeFolder() / ".local" / "share";
    return Absolute(base / AppPaths::kAppFolderName);
}

fs::path DefaultAssetsFolder() {
    if (fs::path folder = FromEnvironment(AppPaths::kAssetsFolderVariable); !folder.empty()) return folder;
    std::error_code ec;
    fs::path start = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) start = fs::current_path(ec);
    // For a program in /opt/game/bin this tries /opt/game/bin/assets, /opt/game/assets,
    // /opt/assets and /assets.
    for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
        // The root is its own parent, so without this check the walk would never end.
        if (dir == dir.parent_path()) break;
    }
    Log::Warning("[AppPaths] No assets folder found above " + start.string());
    return start / "assets";
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
    // Without '/' a name cannot be absolute here; '\\' is refused too so the same
    // names stay safe wherever they are later joined.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

fs::path AppPaths::DataFolder() {
    Folders& state = State();
    std::lock_guard lock(state.mutex);
    if (state.data.empty()) state.data = DefaultDataFolder();
    if (!state.dataCreated) {
        // Set before the attempt, so a failure is logged once and not retried until SetDataFolder
        // clears the flag.
        state.dataCreated = true;
        std::error_code ec;
        fs::create_directories(state.data, ec);
        if (ec) Log::Error("[AppPaths] Cannot create the data folder " + state.data.string() + ": " + ec.message());
    }
    return state.data;
}

void AppPaths::SetDataFolder(const fs::path& folder) {
    Folders& state = State();
    std::lock_guard lock(state.mutex);
    state.data = folder.empty() ? fs::path() : Absolute(folder);
    state.dataCreated = false;
}

fs::path AppPaths::AssetsFolder() {
    Folders& state = State();
    std::lock_guard lock(state.mutex);
    // The fallback path is kept too, so a failed search is not repeated on later calls.
    if (state.assets.empty()) state.assets = DefaultAssetsFolder();
    return state.assets;
}

void AppPaths::SetAssetsFolder(const fs::path& folder) {
    Folders& state = State();
    std::lock_guard lock(state.mutex);
    state.assets = folder.empty() ? fs::path() : Absolute(folder);
}

}  // namespace engine
