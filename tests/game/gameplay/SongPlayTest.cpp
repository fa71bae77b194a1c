// A whole chart played headless: spawning, autoplay, the end of the song.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include <gtest/gtest.h>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;

TEST(SongPlayTest, AutoplayHitsEveryNoteSick) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[4000, 0, 0]", "[4500, 1, 0]", "[5000, 6, 0]"}}})));
    game::DataManager::isAutoPlay = true;
    scene.PrepareAndStart();
    scene.StepToSongClock(5600);
    const game::PlayerStat& player = scene.song().playerOneStats;
    EXPECT_EQ(player.hitNotes, 2);
    EXPECT_EQ(player.totalSicks, 2);
    EXPECT_EQ(scene.song().playerTwoStats.hitNotes, 1);
}

}  // namespace
