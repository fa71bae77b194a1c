// The next-song card: its labels, the advert and the unlock by the song's id.
#include "game/screens/result/NextSongCard.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/SongUnlock.h"
#include "game/flow/GameStateManager.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "engine/core/AsciiCase.h"

namespace game {

// Offers one song for a rewarded advert. Init fills the card, a tap on the button asks for the
// advert, and its callback leads to PlayUnlocked, which unlocks the song, makes it current and
// starts loading it.
void NextSongCard::Awake() {
    if (playWithAdsButton) playWithAdsButton->onClick().AddListener(this, [this] { Ins_PlayWithAds(); });
}

void NextSongCard::RemapReferences(const engine::CloneMap& map) {
    map.Remap(txtSongName);
    map.Remap(txtBundleName);
    map.Remap(playWithAdsButton);
}

// A null song is accepted: it blanks both labels and disables the button.
void NextSongCard::Init(DataManager::SceneEntry song, std::int32_t index) {
    song_ = std::move(song);
    index_ = index;
    if (txtSongName) txtSongName->SetText(song_ ? engine::ToUpperAscii(song_->songName) : std::string());
    if (txtBundleName) txtBundleName->SetText(song_ ? song_->bundleName : std::string());
    if (playWithAdsButton) playWithAdsButton->SetInteractable(song_ != nullptr);
}

void NextSongCard::Ins_PlayWithAds() {
    if (!song_ || !song_->id) {
        engine::Log::Warning("[NextSongCard] " + name() + " has no song to play");
        return;
    }
    // By id, so a card refilled while the advert ran never unlocks another song.
    const std::string id = *song_->id;
    // If the card is gone when the callback runs, nothing is unlocked or loaded.
    const engine::ObjectRef<NextSongCard> self(this);
    MainScreenAdverts::Rewarded(name(), kAdvertItem, [self, id] {
        if (self) self->PlayUnlocked(id);
    });
}

void NextSongCard::PlayUnlocked(const std::string& id) {
    const Purchase<SceneData> unlock = SongUnlock::ByAdvert(id);
    // Without ownership the current scene stays as it was and onPlay is not called.
    if (!unlock.owned()) {
        engine::Log::Warning("[NextSongCard] " + id + " could not be unlocked");
        return;
    }
    // Uses the item the unlock returned and not song_, which Init may have replaced meanwhile. The
    // scene is made current before loading starts, and onPlay comes last.
    DataManager::set_CurrentScene(unlock.item);
    GameStateManager::LoadGame(unlock.item);
    if (onPlay) onPlay();
}

}  // namespace game
