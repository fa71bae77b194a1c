// The main screen until its builder is wired: a panel whose PLAY button starts the first unlocked song.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/data/DataManager.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Scene wiring: anim (the panel's animation). Plays on normal, as a first-time player would.
class MenuStandIn : public engine::Component {
public:
    static constexpr const char* kDifficulty = "normal";

    engine::ObjectRef<UIAnimation> anim;  // scene

    // The first song of the catalogue that is unlocked and has an id; null when none is.
    static DataManager::SceneEntry FirstUnlockedSong();
    // Stores the song and difficulty in the data manager and loads the game on them.
    void Play();

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
