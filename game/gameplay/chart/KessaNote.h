// One note of the chart model: time, lane code and hold length.
#pragma once

#include "engine/numeric/Decimal.h"
#include "game/gameplay/chart/NoteType.h"

#include <vector>

namespace game::Zorvik {

class KessaNote {
public:
    // The type is cut toward zero to a 32-bit code; throws std::overflow_error when it does not fit.
    KessaNote(engine::Decimal time, engine::Decimal type, engine::Decimal length);

    // The entry as the chart holds it: [Time, Type, Length].
    std::vector<engine::Decimal> ConvertToNote() const;

    engine::Decimal Time;
    NoteType Type;
    engine::Decimal Length;
};

}  // namespace game::Zorvik
