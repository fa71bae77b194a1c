// Level unlocks.
#include "game/data/LevelUnlock.h"

#include "engine/core/Log.h"

#include <string>

namespace game {

// Opens the locked Level songs that the given level reaches and returns just those, so a repeated
// call does not report a song twice. At level 5, prices 3 and 5 open and 6 stays locked.
ScenesAsset::Entries LevelUnlock::Reach(ScenesAsset& songs, std::int32_t level) {
    ScenesAsset::Entries reached;
    for (const ScenesAsset::Entry& song : songs.list) {
        if (!song || song->isUnlocked || song->unlockType != UnlockType::Level || song->unlockPrice > level) continue;
        song->isUnlocked = true;
        engine::Log::Info("[LevelUnlock] " + song->name.value_or("") + " unlocked at level " + std::to_string(level));
        reached.push_back(song);
    }
    return reached;
}

}  // namespace game
