// One live note or hold piece: moves itself from the song clock, announces itself, plays or misses itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SpriteRenderer.h"

#include <cstdint>
#include <optional>

namespace game {

class Song;

// Filled by the conductor's spawn; a note still marked dummy (as made) does nothing at all.
class NoteObject : public engine::Component {
public:
    // Milliseconds after its time at which a note is missed, at time scale 1.
    static constexpr float kMissLimitMs = -300.0f;

    NoteObject() = default;
    NoteObject(const NoteObject& other) = default;

    // The negative chart speed.
    float ScrollSpeed() const { return _scrollSpeed; }
    void set_ScrollSpeed(float value) { _scrollSpeed = value; }

    engine::ObjectRef<engine::SpriteRenderer> _sprite;
    // Milliseconds of song clock at which the note is due.
    float strumTime = 0.0f;
    engine::ObjectRef<Song> _song;
    // The player's note; false for the opponent's.
    bool mustHit = false;
    // A hold piece.
    bool susNote = false;
    // The lane: 0 Left, 1 Down, 2 Up, 3 Right.
    std::int32_t typePlayer = 0;
    bool dummyNote = true;
    bool lastSusNote = false;
    // The lane again: the hit effect and the tutorial hand follow it.
    std::int32_t keyType = 0;
    // The miss limit, milliseconds after strumTime (negative): set by the spawn that fills the
    // note, so a pause between the spawn and the note's first frame cannot shrink it.
    float _maxHitRoom = kMissLimitMs;
    bool noteNotice = false;
    // Height of a hold piece's sprite at scale 1.
    float noteHoldnormalHeight = 0.44f;

    // Shapes a hold piece after its own lastSusNote (the argument is not consulted), so
    // that it covers one step of travel.
    void GenerateHold(bool isLastSusNote);
    // World height of the note at song clock t (milliseconds); none without its lane marker.
    // The judgement reads this rather than the transform, which holds whatever frame the
    // note last ran in.
    std::optional<float> HeightAt(const Song& song, float t) const;
    // Whether the note is missed at song clock t (its own update takes it away in that frame).
    bool IsPastMissLimit(float t) const { return strumTime - t <= _maxHitRoom; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Places the note for song clock t (milliseconds); x and z stay.
    void Move(const Song& song, float t);
    void ApplyColor(const Song& song);
    void Missed(Song& song);

    float _scrollSpeed = 0.0f;
};

}  // namespace game
