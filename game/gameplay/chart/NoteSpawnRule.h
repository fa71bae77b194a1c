// The chart's rules for spawning: which notes are played, whose lane they take, and
// how many hold pieces a hold gets. The conductor and the chart checker share them.
#pragma once

#include "engine/numeric/Decimal.h"
#include "game/gameplay/chart/KessaNote.h"
#include "game/gameplay/chart/KessaSection.h"
#include "game/gameplay/chart/KessaSong.h"
#include "game/gameplay/chart/NoteBehaviour.h"

#include <cstdint>
#include <vector>

namespace game {

class NoteSpawnRule {
public:
    // Notes are spawned this far ahead of their time, so only later ones are scheduled.
    static constexpr std::int32_t SpawnLeadMs = 3000;

    // The note's time is later than 3000 ms, compared exactly.
    static bool IsScheduled(const Zorvik::KessaNote& note);
    // One record per scheduled note, section by section, in chart order.
    static std::vector<NoteBehaviour> Schedule(const Zorvik::KessaSong& song);
    // float(time) − 3000 ≤ the song clock, in 32-bit floats.
    static bool IsDue(const engine::Decimal& time, std::int64_t songClockMs);
    // float(time) − 3000: the song clock from which the note is due.
    static float DueAt(const engine::Decimal& time);

    // Codes 0–3 belong to the side the section names (the player when it must be hit),
    // higher codes to the other side.
    static bool IsPlayerNote(const Zorvik::KessaSection& section, const engine::Decimal& laneCode);
    // The code's remainder by 4, with the code's sign; negative lanes are invalid.
    static std::int32_t Lane(const engine::Decimal& laneCode);
    static bool IsValidLane(std::int32_t lane) { return lane >= 0 && lane <= 3; }

    // Milliseconds per quarter beat: 60 / bpm × 1000 × 0.25 in 32-bit floats.
    static float StepCrochet(std::int64_t bpm);
    // floor(holdLength / stepCrochet) in 32-bit floats; none for shorter or negative
    // holds, and saturated where the quotient leaves the 64-bit range.
    static std::int64_t HoldPieceCount(float holdLength, float stepCrochet);
};

}  // namespace game
