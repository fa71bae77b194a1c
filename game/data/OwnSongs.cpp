// Forming the player's own song folders into catalogue songs.
#include "game/data/OwnSongs.h"

#include "engine/core/AsciiCase.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace game {

namespace {

namespace fs = std::filesystem;

// Turns playable directories under the songs folder into catalogue songs. AddTo drives it: Read
// scans the folders against the catalogue, Form fills in one song at a time, and the songs and the
// bundle name are appended only once the scan is done. Bundle number, indexes and taken ids all
// come from the catalogue as it stands during the scan, so it must not change before Read returns.
// IsOwn, FilesRoot and Charts need only a finished song and tell an own one by its bundle name.
constexpr std::int32_t kIndexesPerBundle = 100;
const engine::Vector2 kDefaultMainOffset{-3.0f, 2.0f};

// With the bundle name in front, the title "Night Ride" gives the id "my_songs_night_ride". Titles
// that differ only in case, or in space against underscore, fold to one id, which Read reports as
// a clash.
std::string IdPart(std::string_view name) {
    std::string part = engine::ToLowerAscii(name);
    std::replace(part.begin(), part.end(), ' ', '_');
    return part;
}

bool Contains(std::string_view text, std::string_view part) {
    return engine::ToLowerAscii(text).find(engine::ToLowerAscii(part)) != std::string::npos;
}

// An empty name would be found in every character.
const CharacterLoadData* CharacterNamed(const BundlesDataConfigs* bundles, const std::string& name) {
    if (!bundles || name.empty()) return nullptr;
    const auto& characters = bundles->characterSceneLoads;
    // The first match in bundle order wins, and part of a name is enough: "dad" picks "Daddy" if
    // that stands before "Dad". The result points into the bundles' own list, so it must not
    // outlive it.
    const auto found = std::find_if(characters.begin(), characters.end(),
                                    [&name](const CharacterLoadData& c) { return Contains(c.characterName, name); });
    return found == characters.end() ? nullptr : &*found;
}

// Falls back to the first sprite when none contains the name, and to an empty string when there
// are no sprites.
std::string SpriteNamed(const std::vector<std::string>& sprites, const std::string& name) {
    const auto found = std::find_if(sprites.begin(), sprites.end(),
                                    [&name](const std::string& sprite) { return !name.empty() && Contains(sprite, name); });
    if (found != sprites.end()) return *found;
    return sprites.empty() ? std::string() : sprites.front();
}

std::vector<std::string> FolderNames(const fs::path& songsFolder) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing or unreadable folder sets the error instead of throwing, which ends the loop with
    // the names gathered so far.
    for (fs::directory_iterator it(songsFolder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the loop's error, so one entry whose type cannot be read is skipped
        // without ending the scan.
        std::error_code typeError;
        const fs::file_type type = it->symlink_status(typeError).type();
        // A link is listed (and refused), so the player learns why it does not show.
        if (type == fs::file_type::directory || type == fs::file_type::symlink) names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified. Sorting keeps the indexes repeatable and settles which of
    // two clashing folders is listed.
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<SceneData> Form(const OwnSongFolder& folder, const ScenesAsset& catalogue,
                                const BundlesDataConfigs* bundles, std::int32_t bundleIndex, std::int32_t index) {
    auto song = std::make_shared<SceneData>();
    song->id = IdPart(OwnSongs::kBundleName) + "_" + IdPart(folder.title);
    song->name = folder.title;
    song->songName = folder.title;
    song->bundleName = std::string(OwnSongs::kBundleName);
    song->bundleIndex = bundleIndex;
    song->index = index;
    song->songFolderDir = std::string(OwnSongs::kFolder) + "/" + folder.name;
    song->playerName = folder.playerName;
    song->enemyName = folder.enemyName;
    song->unlockType = UnlockType::None;
    song->unlockPrice = 0;
    song->isUnlocked = true;
    song->isPublished = true;
    song->isModified = true;
    song->loadSceneName = catalogue.defaulScene;

    // A singer the bundles do not know sings in the first opponent's place.
    const CharacterLoadData* opponent = CharacterNamed(bundles, folder.enemyName);
    // With no bundles, or none that hold a character, the opponent stays null and its fields keep
    // their defaults.
    if (!opponent && bundles && !bundles->characterSceneLoads.empty()) {
        engine::Log::Warning("[OwnSongs] " + folder.name + ": no opponent \"" + folder.enemyName + "\", " +
                             bundles->characterSceneLoads.front().characterName + " sings instead");
        opponent = &bundles->characterSceneLoads.front();
    }
    if (opponent) {
        song->characterTemplate = opponent->characterTemplate;
        song->icon = opponent->icon;
        song->background = opponent->background;
        song->backgroundOffset = opponent->backgroundOffset;
        song->characterPositionOffset = opponent->characterPositionOffset;
        song->iconOffsetX = opponent->iconOffsetX;
        // The catalogue's default scene set above stays unless the opponent brings its own.
        if (!opponent->loadScene.empty()) song->loadSceneName = opponent->loadScene;
        // Taken from the chosen opponent and not from the chart, so after a fallback the pictures
        // still show the one who sings.
        const std::string singer = opponent->characterName;
        song->avatar = SpriteNamed(bundles->characterAvatars, singer);
        song->avatarBackGround = SpriteNamed(bundles->characterBgs, singer);
    }

    // The player character the chart names stands where an opponent would, mirrored.
    if (const CharacterLoadData* player = CharacterNamed(bundles, folder.playerName)) {
        song->mainTemplate = player->characterTemplate;
        song->mainIcon = player->icon;
        // Only x changes sign: an offset of (4, 1) becomes (-4, 1).
        song->mainPositionOffset = {-player->characterPositionOffset.x, player->characterPositionOffset.y};
    } else {
        song->mainTemplate = catalogue.defaultMain;
        song->mainIcon = catalogue.defaultMainIcon;
        song->mainPositionOffset = kDefaultMainOffset;
    }
    return song;
}

}  // namespace

OwnSongs::Listing OwnSongs::Read(const fs::path& songsFolder, const ScenesAsset& catalogue,
                                 const BundlesDataConfigs* bundles) {
    Listing listing;
    const auto& names = catalogue.bundleNames;
    // If the bundle is not listed yet, the search ends past the last name, which is the position
    // AddTo will give it: four bundles make the index 4.
    const auto placed = std::find(names.begin(), names.end(), kBundleName);
    const auto bundleIndex = static_cast<std::int32_t>(placed - names.begin());
    std::map<std::string, std::string> folderOfId;
    // An empty folder name marks an id held by the catalogue itself; a scanned folder always has a
    // name, so the two kinds of clash can be told apart below.
    for (const auto& entry : catalogue.list)
        if (entry && entry->id) folderOfId.emplace(*entry->id, std::string());
    for (const std::string& name : FolderNames(songsFolder)) {
        const OwnSongFolder folder = OwnSongFolder::Read(songsFolder, name);
        if (!folder.playable()) {
            listing.problems.push_back({name, folder.problem});
            continue;
        }
        // Bundle 4 numbers its songs 401, 402 and so on. Only accepted songs are counted, so a
        // refused folder leaves no gap.
        const auto index = bundleIndex * kIndexesPerBundle + 1 + static_cast<std::int32_t>(listing.songs.size());
        std::shared_ptr<SceneData> song = Form(folder, catalogue, bundles, bundleIndex, index);
        // emplace keeps the earlier holder of the id, and taken points at it either way. If
        // folders "A" and "B" hold the same title, A is listed and B is reported as the same song
        // as A.
        const auto [taken, added] = folderOfId.emplace(*song->id, name);
        if (!added) {
            listing.problems.push_back(
                {name, taken->second.empty() ? OwnSongProblem{"own_song_same_id", "another song has the same id", {}}
                                             : OwnSongProblem{"own_song_same_song", "the same song as folder {0}", {taken->second}}});
            continue;
        }
        listing.songs.push_back(std::move(song));
    }
    return listing;
}

// A repeated call adds no song twice, since ids already in the catalogue turn those folders into
// problems.
std::vector<OwnSongs::Problem> OwnSongs::AddTo(ScenesAsset& catalogue, const BundlesDataConfigs* bundles) {
    Listing listing = Read(engine::AppPaths::DataFolder() / kFolder, catalogue, bundles);
    // Leaves before the bundle name is added, so a player without song folders gets no empty
    // bundle.
    if (listing.songs.empty() && listing.problems.empty()) return {};
    auto& names = catalogue.bundleNames;
    if (std::find(names.begin(), names.end(), kBundleName) == names.end()) names.emplace_back(kBundleName);
    for (auto& song : listing.songs) catalogue.list.push_back(std::move(song));
    engine::Log::Info("[OwnSongs] " + std::to_string(catalogue.GetBundleSongByTitle(kBundleName).size()) + " songs, " +
                      std::to_string(listing.problems.size()) + " folders that cannot be played");
    return listing.problems;
}

bool OwnSongs::IsOwn(const SceneData& song) { return song.bundleName == kBundleName; }

fs::path OwnSongs::FilesRoot(const SceneData& song) {
    return IsOwn(song) ? engine::AppPaths::DataFolder() : engine::AppPaths::AssetsFolder();
}

// Looks on disk at each call, so a chart removed after listing is no longer offered. A failed
// check counts as absent.
std::array<bool, 3> OwnSongs::Charts(const SceneData& song) {
    if (!IsOwn(song)) return {true, true, true};
    std::array<bool, 3> charts{};
    const fs::path folder = FilesRoot(song) / song.songFolderDir;
    for (std::size_t d = 0; d < charts.size(); ++d) {
        std::error_code error;
        charts[d] = fs::is_regular_file(folder / OwnSongFolder::ChartFile(song.songName, d), error);
    }
    return charts;
}

}  // namespace game
