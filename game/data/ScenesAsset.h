// The song catalogue: lookups by id and index, bundles, unlocking and best stars.
#pragma once

#include "game/data/BaseAsset.h"
#include "game/data/SceneData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ScenesAsset : public BaseAsset<SceneData> {
public:
    // Shown for an index no song has.
    static constexpr std::string_view kNoSceneName = "Pre Game";
    // Owned after a reset.
    static constexpr std::size_t kUnlockedAfterReset = 5;

    // The scene that plays songs by default.
    std::string defaulScene;
    // The bundles' authoring record, as a file inside the packaged resources.
    std::string bundlesDataRef;
    std::vector<std::string> bundleNames;
    // The player character and icon of songs that are not modified (resource names).
    std::string defaultMain;
    std::string defaultMainIcon;

    // One group per bundle name, in the order the names first occur; see GetBundleSongByTitle.
    std::vector<Entries> GetAllScenesInGroup() const;
    // The bundle's songs by ascending index.
    Entries GetBundleSongByTitle(std::string_view bundleName) const;
    // An unknown id falls back to the first song that has an id, so a stale id from
    // outside still finds a song; null only when no song has an id.
    Entry GetSceneById(std::string_view id) const;
    Entry GetSceneByIndex(std::int32_t index) const;
    // The song after `index`, only when it is unlocked.
    Entry GetNextIndex(std::int32_t index) const;
    // The first song still locked or never won.
    Entry GetScenePrevLock() const;
    // Only the song with that id; an unknown id unlocks nothing and gives null, so the
    // caller can tell the player instead of giving away another song.
    Entry UnlockByID(std::string_view id);
    Entry UnlockNextIndex(std::int32_t index);
    std::string GetNameByIndex(std::int32_t index) const;
    // Whether some song of the bundle carries a badge.
    bool CheckBundleHasNew(std::string_view bundleName) const;
    // Keeps the best of the stored and the new stars for the difficulty named.
    void SaveBestRatingStarNumber(std::string_view difficult, std::string_view sceneId, std::int32_t stars);
    std::int32_t GetBestRatingStarNumber(std::string_view difficult, std::string_view sceneId) const;
    void UnSelectAll();
    // A fresh player's progress: the first five songs owned, no stars.
    void ResetData() override;
};

}  // namespace game
