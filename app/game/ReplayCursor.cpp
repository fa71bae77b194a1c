// Replays lane events through the lanes' own input handlers, as key presses would reach them.
#include "app/game/ReplayCursor.h"

#include "game/gameplay/ButtonKeyInputHandler.h"
#include "game/gameplay/Song.h"

namespace game {

void ReplayCursor::SetScript(std::optional<ReplayScript> script) {
    script_ = std::move(script);
    next_ = script_ ? script_->events().size() : 0;
}

void ReplayCursor::Frame() {
    const Song* song = Song::instance;
    const bool playing = song && song->songStarted;
    // A song that starts (again) is played from the script's beginning.
    if (playing && !playing_) next_ = 0;
    playing_ = playing;
    if (!playing || !script_) return;
    const auto& events = script_->events();
    const std::int64_t clock = song->SongClockMs();
    while (next_ < events.size() && events[next_].ms <= clock) {
        const auto& event = events[next_++];
        for (ButtonKeyInputHandler* button : engine::Object::FindObjectsOfType<ButtonKeyInputHandler>())
            if (button->index == event.lane) event.down ? button->OnKeyInputPressed() : button->OnKeyReleased();
    }
}

}  // namespace game
