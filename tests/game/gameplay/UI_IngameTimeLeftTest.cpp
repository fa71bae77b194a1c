// The time left: the music's length before it starts, counting down in whole seconds of song clock after.
#include "game/gameplay/UI_Ingame.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/game/gameplay/support/BattleTestScene.h"

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;

namespace {

// Checks the time-left text, first as plain formatting and then on a screen attached to a battle
// scene. The scene is prepared, started and stepped to given song clocks in that order, with the
// text read at each stage. The song's 65 s music length is the starting value, although its only
// note lies at 90 s.
SongFiles LongSong() {
    SongFiles files = SongFiles::Normal(ChartText({{true, {"[90000, 0, 0]"}}}));
    files.musicSeconds = 65.0;
    files.voices = false;
    return files;
}

TEST(UI_IngameTimeLeftTest, FormatsMinutesAndSecondsInTwoDigits) {
    // Minutes are not folded into hours, so 6000 s gives 100:00.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "00:00"}, {5, "00:05"}, {65, "01:05"},
                                                           {125, "02:05"}, {155, "02:35"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(game::UI_Ingame::FormatTime(seconds), text);
}

TEST(UI_IngameTimeLeftTest, ShowsTheLengthBeforeTheStartAndCountsDownWholeSecondsAfter) {
    BattleTestScene scene(LongSong());
    engine::GameObject& screen = engine::GameObject::Create("UI_Ingame");
    auto& hud = screen.AddComponent<game::UI_Ingame>();
    auto& text = engine::GameObject::Create("TimeLeft", screen.transform()).AddComponent<engine::Text>();
    hud._timeLeftText = &text;
    text.SetText("--");
    scene.Step();
    EXPECT_EQ(text.text(), "--") << "nothing to show while the song is not prepared";

    scene.Prepare();
    // A fatal assertion inside a helper only leaves that helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    scene.Step();
    EXPECT_EQ(text.text(), "01:05");
    scene.Start();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // 10.4 s counts as 10 whole seconds played, and 65 - 10 = 55.
    scene.StepToSongClock(10400);
    EXPECT_EQ(text.text(), "00:55");
    EXPECT_FLOAT_EQ(hud._timePlayed, 10.0f);
    // A sixtieth of a second short of 11 s, so the played time must still be cut down to 10 rather
    // than rounded up.
    scene.StepToSongClock(659 * 1000.0 / 60.0);
    EXPECT_EQ(text.text(), "00:55") << "10.98 s";
    scene.StepToSongClock(11000);
    EXPECT_EQ(text.text(), "00:54");
    scene.StepToSongClock(64000);
    EXPECT_EQ(text.text(), "00:01");
}

}  // namespace
