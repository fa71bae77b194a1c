// One section record of a chart file, as the JSON text holds it.
#pragma once

#include "engine/numeric/Decimal.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game::Zorvik::Json {

struct Note {
    bool MustHitSection = false;
    std::int64_t TypeOfSection = 0;
    std::int64_t LengthInSteps = 0;
    // Entries [time, lane code, hold length, ...]; null when the key is missing.
    std::optional<std::vector<std::vector<engine::Decimal>>> sectionNotes;
    // Left out of the written text while absent.
    std::optional<std::int64_t> Bpm;
    std::optional<bool> ChangeBpm;
};

}  // namespace game::Zorvik::Json
