// The desktop's habits in a battle of the whole game: Space taps to play, Return pauses, Escape asks
// whether to quit, and losing the window's focus pauses the song.
#pragma once

#include "engine/core/Component.h"

namespace game {

// A component of the main scene; it acts only while a battle is loaded. Escape is first the
// UI manager's (a popup on top closes); only when nothing took it does a playing song ask.
class BattleControls : public engine::Component {
protected:
    void Update() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace game
