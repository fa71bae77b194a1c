// The player's own songs: the folders dropped into "songs" in the data folder, listed as a bundle
// of their own after the built-in ones.
#pragma once

#include "game/data/BundlesDataConfigs.h"
#include "game/data/OwnSongFolder.h"
#include "game/data/SceneData.h"
#include "game/data/ScenesAsset.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class OwnSongs {
public:
    // Inside the data folder.
    static constexpr std::string_view kFolder = "songs";
    static constexpr std::string_view kBundleName = "My Songs";
    // The translated title of the bundle's tab.
    static constexpr const char* kTitleKey = "my_songs";
    static constexpr const char* kTitle = "MY SONGS";

    // A folder that cannot be played, and why.
    struct Problem {
        std::string folder;
        OwnSongProblem reason;
    };
    struct Listing {
        std::vector<std::shared_ptr<SceneData>> songs;
        std::vector<Problem> problems;
    };

    // Every folder of songsFolder by name, the playable ones formed as the catalogue forms the
    // songs of a modified bundle placed after the catalogue's bundles; owned from the start. The
    // opponent and the player character come from the bundles' opponents named by the chart,
    // else the first opponent and the catalogue's default player. A song whose id is taken
    // already is a problem, so progress never lands on another song. Loose files are ignored.
    static Listing Read(const std::filesystem::path& songsFolder, const ScenesAsset& catalogue,
                        const BundlesDataConfigs* bundles);
    // Reads the data folder's songs into the catalogue (its songs and bundle name) and returns
    // the folders that cannot be played.
    static std::vector<Problem> AddTo(ScenesAsset& catalogue, const BundlesDataConfigs* bundles);

    static bool IsOwn(const SceneData& song);
    // The folder the song's songFolderDir is relative to: the data folder for an own song, the
    // packaged resources otherwise.
    static std::filesystem::path FilesRoot(const SceneData& song);
    // Easy, normal, hard: the charts the song can be played with. Every one for a built-in song.
    static std::array<bool, 3> Charts(const SceneData& song);
};

}  // namespace game
