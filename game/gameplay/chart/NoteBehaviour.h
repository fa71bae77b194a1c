// One chart note waiting to be spawned by the conductor.
#pragma once

#include "engine/numeric/Decimal.h"
#include "game/gameplay/chart/KessaNote.h"
#include "game/gameplay/chart/KessaSection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class NoteBehaviour {
public:
    using GenNote = std::function<void(const Zorvik::KessaSection& section, const std::vector<engine::Decimal>& note)>;

    // The section must outlive the record (the conductor keeps the chart model).
    NoteBehaviour(const Zorvik::KessaSection& section, std::shared_ptr<Zorvik::KessaNote> noteData);

    // Hands the note to genNote once its time is at most 3000 ms ahead of the song
    // clock, and never again after that.
    void GenerateNote(std::int64_t songClockMs, const GenNote& genNote);

    const Zorvik::KessaSection* section;
    std::shared_ptr<Zorvik::KessaNote> noteData;
    // [time, lane code, hold length], taken when the record is made.
    std::vector<engine::Decimal> note;
    std::int32_t count = 0;
};

}  // namespace game
