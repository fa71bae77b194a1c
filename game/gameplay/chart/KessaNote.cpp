// One note of the chart model.
#include "game/gameplay/chart/KessaNote.h"

namespace game::Zorvik {

KessaNote::KessaNote(engine::Decimal time, engine::Decimal type, engine::Decimal length)
    : Time(time), Type(static_cast<NoteType>(type.ToInt32())), Length(length) {}

std::vector<engine::Decimal> KessaNote::ConvertToNote() const {
    return {Time, engine::Decimal(static_cast<std::int32_t>(Type)), Length};
}

}  // namespace game::Zorvik
