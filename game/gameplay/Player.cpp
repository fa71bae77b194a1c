// Hit judgement of the player's lanes.
#include "game/gameplay/Player.h"

#include "engine/core/Transform.h"
#include "game/data/DataManager.h"
#include "game/gameplay/NoteObject.h"
#include "game/gameplay/Song.h"

#include <cmath>
#include <optional>

namespace game {

void Player::Awake() {
    instance = this;
    safeZoneOffset = 300.0f;
    inputOffset = 0.0f;
    song = Song::instance;
}

void Player::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Player::OnInputNoteHoldHandler(std::int32_t index, bool firstTouch) {
    song = Song::instance;
    Song* conductor = song.get();
    if (!conductor || !conductor->songSetupDone || !conductor->songStarted || index < 0) return;
    if (static_cast<std::size_t>(index) >= primaryKeyCodes.size()) return;
    // The list changes under us when the hit takes the note, so pick first and hit after.
    const Song::LaneList& lane = conductor->NotesOf(true, index);
    if (lane.empty()) return;

    // Judged when the press happened, which may be before this frame: a note past its miss
    // limit then is not there to hit, and one its own update has missed since is gone.
    const float t = conductor->JudgeClock();
    const auto live = [t](const NoteObject* note) { return note && !note->IsPastMissLimit(t); };
    const auto firstHoldInReach = [&lane, &live, this]() -> NoteObject* {
        for (const auto& ref : lane)
            if (NoteObject* note = ref.get(); live(note) && note->susNote && CanHitNote(note)) return note;
        return nullptr;
    };
    NoteObject* chosen = nullptr;
    if (firstTouch) {
        for (const auto& ref : lane) {
            NoteObject* note = ref.get();
            if (!live(note) || note->susNote) continue;
            if (CanHitNote(note)) chosen = note;
            break;
        }
        if (!chosen && DataManager::gameMode()) chosen = firstHoldInReach();
    } else {
        chosen = firstHoldInReach();
    }
    if (chosen) conductor->NoteHit(chosen);
}

bool Player::CanHitNote(const NoteObject* noteObject) const {
    const Song* conductor = song.get();
    if (!noteObject || !conductor) return false;
    const engine::GameObject* strumLine = conductor->player1Notes.get();
    if (!strumLine) return false;
    // Where the note is at the press's song time, wherever it is drawn.
    const std::optional<float> height = noteObject->HeightAt(*conductor, conductor->JudgeClock());
    if (!height) return false;
    const float y = *height;
    const float y0 = strumLine->transform().position().y;
    const float r = buttonSizeRadius;
    const float s = Song::speed();
    if (!DataManager::gameMode()) {
        const float reach = noteObject->susNote ? r * 0.5f : r * 0.5f + s * hitzoneOffset + r * 0.5f;
        return std::fabs(y - y0) <= reach;
    }
    const float reach = r * 0.5f;
    return y <= y0 + reach && y >= y0 - reach - r * 0.5f;
}

}  // namespace game
