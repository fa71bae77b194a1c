// One card of the result's next-songs panel: a locked song offered to play at once for a rewarded advert.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"

namespace game {

// Scene wiring: txtSongName, txtBundleName, playWithAdsButton. The advert's placement is the
// card's object name, its item "UnlockNewSong".
class NextSongCard : public engine::Component {
public:
    static constexpr const char* kAdvertItem = "UnlockNewSong";

    engine::ObjectRef<engine::Text> txtSongName;
    engine::ObjectRef<engine::Text> txtBundleName;
    engine::ObjectRef<engine::Button> playWithAdsButton;
    // Told once the song is unlocked and its loading has begun.
    std::function<void()> onPlay;

    void Init(DataManager::SceneEntry song, std::int32_t index);
    const DataManager::SceneEntry& song() const { return song_; }
    std::int32_t index() const { return index_; }
    // After a watched advert: unlock the card's song by its id and play it.
    void Ins_PlayWithAds();

protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void PlayUnlocked(const std::string& id);

    DataManager::SceneEntry song_;
    std::int32_t index_ = 0;
};

}  // namespace game
