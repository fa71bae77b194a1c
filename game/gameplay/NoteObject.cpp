// One live note or hold piece: movement, colour, early notices, opponent play and misses.
#include "game/gameplay/NoteObject.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/gameplay/NoteObjectPool.h"
#include "game/gameplay/NumberText.h"
#include "game/gameplay/Song.h"

namespace game {

namespace {

// Notes are mirrored about the strum line at this height.
constexpr float kMirrorHeight = 8.9f;
// In song milliseconds: a note due at 12000 gives its notice from clock 11500 on.
constexpr float kNoticeLeadMs = 500.0f;
constexpr float kHoldWidth = 0.75f;
constexpr float kHoldEndWidth = 0.5f;
constexpr float kOpponentHoldAlpha = 0.7f;
constexpr std::int32_t kTutorialHandNotes = 5;

}  // namespace

void NoteObject::Awake() { _sprite = GetComponentInChildren<engine::SpriteRenderer>(true); }

void NoteObject::OnEnable() {
    _song = Song::instance;
    // Cleared on every enable, since a note taken from the pool again must be able to post its
    // notice once more.
    noteNotice = false;
}

void NoteObject::RemapReferences(const engine::CloneMap& map) { map.Remap(_sprite); }

void NoteObject::GenerateHold(bool) {
    // Sprite and song are fetched here too, so the call does not depend on Awake or OnEnable
    // having run.
    _sprite = GetComponentInChildren<engine::SpriteRenderer>(true);
    _song = Song::instance;
    Song* song = _song.get();
    if (!song) return;
    const float h = song->noteHeightNormal;
    const float step = song->stepCrochet;
    const float o = song->notesOffset;
    const float v = ScrollSpeed();
    const float k = song->speedOffset;
    engine::SpriteRenderer* sprite = _sprite.get();
    if (sprite) sprite->SetFlipY(true);
    if (!lastSusNote) {
        if (sprite) sprite->SetDrawMode(engine::SpriteDrawMode::Simple);
        // h * step / o * v * k is the distance HeightAt scrolls in one step, so the piece covers
        // just its own step. Dividing by noteHoldnormalHeight turns that length into a scale.
        transform().SetLocalScale({kHoldWidth, -(h / noteHoldnormalHeight * step / o * v * k), 1.0f});
        return;
    }
    engine::Log::Warning("Getn LAST subnote scale: speedOffset = " + NumberText::Float(k) +
                         " - stepCrochet = " + NumberText::Float(step));
    // The last piece keeps a vertical scale of 1 and takes its length from the sliced size
    // instead, which leaves the sprite's borders unstretched.
    transform().SetLocalScale({kHoldWidth, 1.0f, 1.0f});
    if (sprite) {
        sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
        sprite->SetSize({kHoldEndWidth, -(h * step / o * v * k)});
    }
}

std::optional<float> NoteObject::HeightAt(const Song& song, float t) const {
    const engine::GameObject* marker = song.LaneMarker(mustHit, typePlayer);
    if (!marker) return std::nullopt;
    const float h = song.noteHeightNormal;
    const float o = song.notesOffset;
    const float k = song.speedOffset;
    const float v = ScrollSpeed();
    const float a = marker->transform().position().y;
    // At t = strumTime the scroll term is zero and a tap sits at the marker's height mirrored: a
    // marker at 3 gives 8.9 - 3 = 5.9.
    float e = a - (t - strumTime) / o * h * v * k;
    // Shifts a hold piece by half of one step's length plus half the note height, as its position
    // is not that of a tap.
    if (susNote) e += h * (k * (v * (song.stepCrochet / o)) + 1.0f) * -0.5f;
    return -(e - kMirrorHeight);
}

void NoteObject::Move(const Song& song, float t) {
    const std::optional<float> height = HeightAt(song, t);
    if (!height) return;
    engine::Vector3 position = transform().position();
    position.y = *height;
    transform().SetPosition(position);
}

void NoteObject::ApplyColor(const Song& song) {
    engine::SpriteRenderer* sprite = _sprite.get();
    if (!sprite) return;
    engine::Color color = song.opponentColor;
    // A lane without an entry in NoteColors falls back to the opponent's colour instead of reading
    // past the list.
    if (mustHit && typePlayer >= 0 && static_cast<std::size_t>(typePlayer) < song.NoteColors.size())
        color = song.NoteColors[static_cast<std::size_t>(typePlayer)];
    if (susNote) color.a = mustHit ? 1.0f : kOpponentHoldAlpha;
    sprite->SetColor(color);
}

void NoteObject::Update() {
    if (dummyNote) return;
    Song* song = _song.get();
    if (!song) return;
    if (song->songSetupDone && !song->songStarted) Move(*song, 0.0f);
    ApplyColor(*song);
    // Judging and notices follow SongClock, while the drawn position follows VisualClock; mixing
    // them would tie the hit timing to the picture.
    const float t = song->SongClock();
    Move(*song, song->VisualClock());
    // While the instrumental is not playing, notes are still placed and coloured, but nothing is
    // noticed, hit or missed.
    if (!song->IsInstrumentalPlaying()) return;

    const bool due = strumTime <= t + kNoticeLeadMs;
    if (!mustHit) {
        if (!noteNotice && due) {
            noteNotice = true;
            PostEvent(*this, EventID::OnEnemyNoteNoticeEarly);
        }
        // The opponent's note is played on the first frame whose clock has passed its time.
        if (strumTime < t) song->NoteHit(this);
        return;
    }

    if (!noteNotice && due) {
        noteNotice = true;
        PostEvent(*this, EventID::OnPlayerNoteNoticeEarly);
        if (song->isTutorialSong && song->playerOneStats.totalNoteHits <= kTutorialHandNotes) song->ShowTutHand(keyType);
    }
    if (strumTime >= t) return;
    if (DataManager::isAutoPlay) {
        // Taken by the hit at once; it must not also count as a miss below. Played on its time,
        // as a perfect player would, though its frame comes after it.
        const Song::JudgeScope onTime(*song, strumTime);
        song->NoteHit(this);
        return;
    }
    // A late note stays hittable until the miss limit has passed.
    if (!IsPastMissLimit(t)) return;
    Missed(*song);
}

void NoteObject::Missed(Song& song) {
    // Taken out of the lane's live notes before it returns to the pool, or the lane would still
    // list a note that is about to be reused.
    song.NotesOf(true, typePlayer).erase(this);
    // A lost hold piece goes back without NoteMiss; only taps are reported there.
    if (susNote) {
        if (NoteObjectPool* pool = song.holdNotesPool.get()) pool->Return(*this);
        return;
    }
    // Reported before the return, while the object still stands for this note.
    song.NoteMiss(this);
    if (NoteObjectPool* pool = song.TapPool(typePlayer)) pool->Return(*this);
}

}  // namespace game
