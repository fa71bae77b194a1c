// The result of a battle as the headless runs print it.
#include "app/game/BattleResult.h"

#include "game/data/GameStatisticsManager.h"
#include "game/gameplay/Song.h"

#include <cmath>
#include <vector>

namespace game {

namespace {

// Builds the JSON result of a battle from the song's final state. Of takes the score and hit
// errors from player one, turns both sides' counters into objects through StatJson, and rounds the
// hit errors through Milliseconds. It only reads, so the song must still exist when it is called.
nlohmann::json StatJson(const PlayerStat& s) {
    return {{"highestCombo", s.highestCombo}, {"currentCombo", s.currentCombo}, {"hitNotes", s.hitNotes},
            {"totalNoteHits", s.totalNoteHits}, {"currentScore", s.currentScore}, {"missedHits", s.missedHits},
            {"totalSicks", s.totalSicks}, {"totalGoods", s.totalGoods}, {"totalBads", s.totalBads},
            {"totalShits", s.totalShits}};
}

// To the microsecond: the float arithmetic behind them has no finer meaning, and 44.433 reads
// better than 44.43299865722656.
nlohmann::json Milliseconds(const std::vector<float>& values) {
    nlohmann::json list = nlohmann::json::array();
    // The value is widened to double first, so that the scaling and rounding add no float error of
    // their own.
    for (const float value : values) list.push_back(std::round(static_cast<double>(value) * 1000.0) / 1000.0);
    return list;
}

}  // namespace

nlohmann::json BattleResult::Of(const Song& song) {
    const PlayerStat& player = song.playerOneStats;
    // Ending at exactly the starting health is a win; a loss reports 0 coins whatever cashEarn
    // holds.
    const bool won = song.health >= Song::kStartHealth;
    return {{"won", won},
            {"score", player.currentScore},
            {"stars", song.StarCount()},
            {"ratio", song.HitRatio()},
            {"health", song.health},
            {"coins", won ? GameStatisticsManager::cashEarn : 0},
            {"notesOffset", song.notesOffset},
            {"noteDelay", song.noteDelay},
            {"player", StatJson(player)},
            {"opponent", StatJson(song.playerTwoStats)},
            {"hitErrors", Milliseconds(player.hitErrors)}};
}

}  // namespace game
