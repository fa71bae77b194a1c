// A bundle's song description filled from a chart.
#include "game/gameplay/chart/SongMetaV2.h"

#include <gtest/gtest.h>

using game::SongMetaV2;
using game::Zorvik::KessaSong;

// Fills a SongMetaV2 from a chart with names and from one without, checking which fields keep
// their spelling.
TEST(SongMetaV2, TakesNamesFromTheChartAndBuildsTheFolder) {
    const KessaSong song(R"({"song": {"song": "My Big Song", "player1": "BoyFriend", "player2": "Mommy Mearest",
        "notes": []}})");
    const auto meta = SongMetaV2::FromChart(song, "Week 1 Pack");
    EXPECT_EQ(meta.songName, "My Big Song");
    EXPECT_EQ(meta.bundleName, "Week 1 Pack");
    EXPECT_EQ(meta.playerName, "boyfriend");
    EXPECT_EQ(meta.enemyName, "mommy mearest");
    // Only the folder parts turn spaces into underscores; the character names above are lowered
    // but keep theirs.
    EXPECT_EQ(meta.songFolderDir, "Bundles/week_1_pack/my_big_song");
    EXPECT_EQ(meta.bestRatings, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_TRUE(meta.modURL.empty() && meta.songURL.empty() && meta.voiceURL.empty());

    const auto unnamed = SongMetaV2::FromChart(KessaSong(R"({"song": {"notes": []}})"), "B");
    // With no song name, the path ends at the slash after the bundle part.
    EXPECT_EQ(unnamed.songFolderDir, "Bundles/b/");
    EXPECT_TRUE(unnamed.playerName.empty() && unnamed.enemyName.empty());
}
