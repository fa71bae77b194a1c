// Replays lane events through the lanes' own input handlers, as key presses would reach them.
#include "app/game/ReplayCursor.h"

#include "game/gameplay/ButtonKeyInputHandler.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/UI_Ingame.h"
#include "game/ui/UIAnimStatus.h"

namespace game {

namespace {

// The tap-to-play panel is fully shown, so its button would take a tap.
void TapWhenOffered() {
    UI_Ingame* screen = UI_Ingame::instance;
    if (screen && screen->uiAnimTapToPlay && screen->uiAnimTapToPlay->Status() == UIAnimStatus::IsShow &&
        GameStateManager::CurrentState() == GameState::Init)
        screen->OnTapToPlay();
}

}  // namespace

void ReplayCursor::SetScript(std::optional<ReplayScript> script) {
    script_ = std::move(script);
    next_ = script_ ? script_->events().size() : 0;
}

void ReplayCursor::Frame() {
    TapWhenOffered();
    Play(Song::instance);
}

void ReplayCursor::Play(Song* song) {
    const bool playing = song && song->songStarted;
    // A song that starts (again) is played from the script's beginning.
    if (playing && !playing_) next_ = 0;
    playing_ = playing;
    if (!playing || !script_) return;
    const auto& events = script_->events();
    const std::int64_t clock = song->SongClockMs();
    while (next_ < events.size() && events[next_].ms <= static_cast<double>(clock)) {
        const auto& event = events[next_++];
        // Judged at the script's own time, not at the frame that reaches it.
        const Song::JudgeScope judged(*song, static_cast<float>(event.ms));
        for (ButtonKeyInputHandler* button : engine::Object::FindObjectsOfType<ButtonKeyInputHandler>())
            if (button->index == event.lane) event.down ? button->OnKeyInputPressed() : button->OnKeyReleased();
    }
}

}  // namespace game
