// Song catalogue rules.
#include "game/data/ScenesAsset.h"

#include "game/data/GameConfigs.h"

#include <algorithm>

namespace game {

// Looks songs up in the catalogue's list and changes their unlock, selection and star state in
// place. Bundle groups are gathered by name and sorted by index, while single lookups return one
// shared entry, so a change made through it shows in the catalogue. A lookup that finds nothing
// gives null, which the methods here check before touching the song.
std::vector<ScenesAsset::Entries> ScenesAsset::GetAllScenesInGroup() const {
    // The views point into the songs' own bundle names, so the list must stay unchanged until the
    // groups are built.
    std::vector<std::string_view> names;
    for (const Entry& song : list) {
        if (std::find(names.begin(), names.end(), song->bundleName) == names.end()) names.push_back(song->bundleName);
    }
    std::vector<Entries> groups;
    for (std::string_view name : names) groups.push_back(GetBundleSongByTitle(name));
    return groups;
}

ScenesAsset::Entries ScenesAsset::GetBundleSongByTitle(std::string_view bundleName) const {
    Entries songs = Select([bundleName](const SceneData& song) { return song.bundleName == bundleName; });
    // Sorts the selected copy, not the catalogue. Songs with equal indexes keep their catalogue
    // order.
    std::stable_sort(songs.begin(), songs.end(), [](const Entry& a, const Entry& b) { return a->index < b->index; });
    return songs;
}

ScenesAsset::Entry ScenesAsset::GetSceneById(std::string_view id) const {
    if (Entry song = FindById(id)) return song;
    return FirstWhere([](const SceneData& song) { return song.id && !song.id->empty(); });
}

ScenesAsset::Entry ScenesAsset::GetSceneByIndex(std::int32_t index) const {
    return FirstWhere([index](const SceneData& song) { return song.index == index; });
}

ScenesAsset::Entry ScenesAsset::GetNextIndex(std::int32_t index) const {
    // From index 4 only a song numbered 5 will do; if it is locked the answer is null, not song 6.
    return FirstWhere([index](const SceneData& song) { return song.index == index + 1 && song.isUnlocked; });
}

ScenesAsset::Entry ScenesAsset::GetScenePrevLock() const {
    // An unlocked song with no win counts too, so just after a reset this can be a song the player
    // owns.
    return FirstWhere([](const SceneData& song) { return !song.isUnlocked || song.complete == 0; });
}

ScenesAsset::Entry ScenesAsset::UnlockByID(std::string_view id) {
    Entry song = FindById(id);
    if (song) song->isUnlocked = true;
    return song;
}

ScenesAsset::Entry ScenesAsset::UnlockNextIndex(std::int32_t index) {
    Entry song = GetSceneByIndex(index + 1);
    if (song) song->isUnlocked = true;
    return song;
}

// An unknown index gives the placeholder, but a song without a name gives an empty string.
std::string ScenesAsset::GetNameByIndex(std::int32_t index) const {
    const Entry song = GetSceneByIndex(index);
    if (!song) return std::string(kNoSceneName);
    return song->name.value_or(std::string());
}

bool ScenesAsset::CheckBundleHasNew(std::string_view bundleName) const {
    return FirstWhere([bundleName](const SceneData& song) {
               return song.bundleName == bundleName && song.songTag != eSongTag::None;
           }) != nullptr;
}

void ScenesAsset::SaveBestRatingStarNumber(std::string_view difficult, std::string_view sceneId, std::int32_t stars) {
    const Entry song = FindById(sceneId);
    if (!song) return;
    const std::size_t difficulty = GameConfigs::GetDifficultIndex(difficult);
    // A saved array may come back short; it must still take every difficulty.
    if (song->bestRatings.size() < SaveData::kDifficulties) song->bestRatings.resize(SaveData::kDifficulties, 0);
    // A stored 3 stays when the new result is 2.
    song->bestRatings[difficulty] = std::max(song->bestRatings[difficulty], stars);
}

std::int32_t ScenesAsset::GetBestRatingStarNumber(std::string_view difficult, std::string_view sceneId) const {
    const Entry song = FindById(sceneId);
    if (!song) return 0;
    const std::size_t difficulty = GameConfigs::GetDifficultIndex(difficult);
    // A short saved array reads as no stars here and is not lengthened.
    return difficulty < song->bestRatings.size() ? song->bestRatings[difficulty] : 0;
}

void ScenesAsset::UnSelectAll() {
    for (const Entry& song : list) song->isSelected = false;
}

void ScenesAsset::ResetData() {
    ResetEntries(kUnlockedAfterReset);
    // Assigning replaces the whole array, so one that was saved short has three entries again.
    for (const Entry& song : list) song->bestRatings.assign(SaveData::kDifficulties, 0);
}

}  // namespace game
