// Plays each battle the menu starts: taps its tap-to-play panel, then replays a script's lane
// presses and releases on the song clock.
#pragma once

#include <cstddef>
#include <optional>

#include "app/game/ReplayScript.h"

namespace game {

class Song;

// Call Frame in every frame's Input phase. The panel is tapped as soon as it is offered; each
// song that starts plays the script from its beginning; without a script nothing is pressed.
class ReplayCursor {
public:
    // From the next song that starts.
    void SetScript(std::optional<ReplayScript> script);
    void Frame();
    // Frame without the tap, for a caller that taps the panel itself.
    void Play(Song* song);
    // The next song that starts plays the script from its beginning, even one that starts
    // without this cursor having seen the last one stop.
    void Rewind() { playing_ = false; }

private:
    std::optional<ReplayScript> script_;
    std::size_t next_ = 0;
    bool playing_ = false;
};

}  // namespace game
