// The chart's rules for spawning notes and hold pieces.
#include "game/gameplay/chart/NoteSpawnRule.h"

#include <cmath>
#include <limits>

namespace game {

// Holds the timing, side, lane and hold arithmetic for notes. Schedule keeps the notes that pass
// IsScheduled, and DueAt is the single due formula behind both IsDue and the spawn queue, so the
// two agree.
bool NoteSpawnRule::IsScheduled(const Zorvik::KessaNote& note) { return note.Time > engine::Decimal(SpawnLeadMs); }

// Records point into song.Sections, so those sections must stay in place while the list is used.
std::vector<NoteBehaviour> NoteSpawnRule::Schedule(const Zorvik::KessaSong& song) {
    std::vector<NoteBehaviour> scheduled;
    std::size_t notes = 0;
    for (const auto& section : song.Sections) notes += section.Notes.size();
    scheduled.reserve(notes);
    for (const auto& section : song.Sections) {
        for (const auto& note : section.Notes) {
            if (IsScheduled(*note)) scheduled.emplace_back(section, note);
        }
    }
    return scheduled;
}

bool NoteSpawnRule::IsDue(const engine::Decimal& time, std::int64_t songClockMs) {
    return DueAt(time) <= static_cast<float>(songClockMs);
}

float NoteSpawnRule::DueAt(const engine::Decimal& time) { return time.ToFloat() - static_cast<float>(SpawnLeadMs); }

bool NoteSpawnRule::IsPlayerNote(const Zorvik::KessaSection& section, const engine::Decimal& laneCode) {
    const bool mustHit = section.MustHitSection();
    // Codes above 3 flip the section's side: code 5 in a must-hit section gives false.
    return laneCode > engine::Decimal(3) ? !mustHit : mustHit;
}

// Code 6 gives lane 2.
std::int32_t NoteSpawnRule::Lane(const engine::Decimal& laneCode) { return (laneCode % engine::Decimal(4)).ToInt32(); }

float NoteSpawnRule::StepCrochet(std::int64_t bpm) {
    // At 120 bpm a beat is 500 ms, so the result is 125 ms.
    return 60.0F / static_cast<float>(bpm) * 1000.0F * 0.25F;
}

std::int64_t NoteSpawnRule::HoldPieceCount(float holdLength, float stepCrochet) {
    const float pieces = std::floor(holdLength / stepCrochet);
    // Written as a negation so that NaN also returns 0 instead of reaching the cast.
    if (!(pieces > 0.0F)) return 0;
    // 2^63 is exact in a float; anything from there on is saturated.
    if (pieces >= 9223372036854775808.0F) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(pieces);
}

}  // namespace game
