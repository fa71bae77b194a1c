// Where the application keeps the player's data and finds its packaged resources.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Whether a name can be joined to a folder without leaving it: not empty, not "." or
// "..", no '/', '\\' or NUL. Names that come from outside must pass this first.
bool IsPlainFileName(std::string_view name);

class AppPaths {
public:
    static constexpr std::string_view kAppFolderName = "rhythm-duel";
    static constexpr const char* kDataFolderVariable = "GAME_DATA_DIR";
    static constexpr const char* kAssetsFolderVariable = "GAME_ASSETS_DIR";

    // The first of: the folder set for this process, $GAME_DATA_DIR,
    // $XDG_DATA_HOME/rhythm-duel, ~/.local/share/rhythm-duel. Created on first use.
    static std::filesystem::path DataFolder();
    // For tests and the command line; an empty path goes back to the default.
    static void SetDataFolder(const std::filesystem::path& folder);

    // The first of: the folder set for this process, $GAME_ASSETS_DIR, the nearest
    // "assets" folder walking up from the executable's folder.
    static std::filesystem::path AssetsFolder();
    static void SetAssetsFolder(const std::filesystem::path& folder);
};

}  // namespace engine
