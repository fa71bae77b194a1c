// Play statistics of one side of the battle.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

// Hold pieces never count here: only tap notes are judged.
struct PlayerStat {
    std::int32_t highestCombo = 0;
    std::int32_t currentCombo = 0;
    // Tap notes hit.
    std::int32_t hitNotes = 0;
    // Tap notes judged: hit or missed.
    std::int32_t totalNoteHits = 0;
    std::int32_t currentScore = 0;
    std::int32_t missedHits = 0;
    std::int32_t totalSicks = 0;
    std::int32_t totalGoods = 0;
    std::int32_t totalBads = 0;
    std::int32_t totalShits = 0;
    // The signed error of every rated tap hit, in order, in ms: positive is late.
    std::vector<float> hitErrors;
};

}  // namespace game
