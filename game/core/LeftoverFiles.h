// What killed runs of the game leave behind: half-written saves and downloads in the data folder,
// and the resource folders that a run with a song folder makes in the temporary folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

class LeftoverFiles {
public:
    // The resource folders of a song given on the command line, "game-resources-PID-N".
    static constexpr std::string_view kResourceFolderPattern = R"(game-resources-(\d+)-\d+)";
    // The name of this process's n-th such folder, matching kResourceFolderPattern.
    static std::string ResourceFolderName(int n);

    // Removes the leftovers of processes that no longer run; meant for start-up. Nothing of
    // another program is touched: only our own name patterns are matched.
    static void RemoveStale();
    static void RemoveStale(const std::filesystem::path& dataFolder, const std::filesystem::path& tempFolder);
};

}  // namespace game
