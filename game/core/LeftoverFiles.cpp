// Start-up sweep: each pattern belongs to the code that names those temporaries.
#include "game/core/LeftoverFiles.h"

#include <system_error>

#include <unistd.h>

#include "engine/net/HttpRequest.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/LeftoverSweep.h"

namespace game {

// Builds the per-process folder names and runs the sweep, which hands each folder to the engine
// together with one name pattern. The process id keeps runs side by side apart: process 812 with n
// 3 gives "game-resources-812-3".
std::string LeftoverFiles::ResourceFolderName(int n) {
    return "game-resources-" + std::to_string(::getpid()) + "-" + std::to_string(n);
}

void LeftoverFiles::RemoveStale() {
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    // Without a usable temporary folder an empty path goes on, which skips only that sweep; the
    // data folder is still swept.
    RemoveStale(engine::AppPaths::DataFolder(), error ? std::filesystem::path() : temp);
}

void LeftoverFiles::RemoveStale(const std::filesystem::path& dataFolder, const std::filesystem::path& tempFolder) {
    engine::LeftoverSweep::RemoveStale(dataFolder, engine::AtomicFile::kTemporaryPattern);
    engine::LeftoverSweep::RemoveStale(dataFolder, engine::HttpRequest::kPartFilePattern);
    if (!tempFolder.empty()) engine::LeftoverSweep::RemoveStale(tempFolder, kResourceFolderPattern);
}

}  // namespace game
