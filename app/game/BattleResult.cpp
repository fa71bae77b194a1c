// The result of a battle as the headless runs print it.
#include "app/game/BattleResult.h"

#include "game/data/GameStatisticsManager.h"
#include "game/gameplay/Song.h"

namespace game {

namespace {

nlohmann::json StatJson(const PlayerStat& s) {
    return {{"highestCombo", s.highestCombo}, {"currentCombo", s.currentCombo}, {"hitNotes", s.hitNotes},
            {"totalNoteHits", s.totalNoteHits}, {"currentScore", s.currentScore}, {"missedHits", s.missedHits},
            {"totalSicks", s.totalSicks}, {"totalGoods", s.totalGoods}, {"totalBads", s.totalBads},
            {"totalShits", s.totalShits}};
}

}  // namespace

nlohmann::json BattleResult::Of(const Song& song) {
    const PlayerStat& player = song.playerOneStats;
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
            {"opponent", StatJson(song.playerTwoStats)}};
}

}  // namespace game
