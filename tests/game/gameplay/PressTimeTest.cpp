// A lane press is judged at the moment it happened, however late in the frame it is seen.
#include "tests/game/gameplay/support/BattleTestScene.h"

#include "engine/render/PlatformEvent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using gameplay_test::BattleTestScene;
using gameplay_test::ChartText;
using gameplay_test::SongFiles;
using Rating = game::Song::Rating;

// Length in milliseconds of one frame at 60 frames a second, the step the test scene advances by.
constexpr double kFrameMs = 1000.0 / 60.0;

// Finds the rating of a press by seeing which total has grown between two copies of the stats. It
// gives nothing if none of the three has, so a press that hit no note fails the comparison.
std::optional<Rating> Counted(const game::PlayerStat& before, const game::PlayerStat& after) {
    if (after.totalSicks > before.totalSicks) return Rating::Sick;
    if (after.totalGoods > before.totalGoods) return Rating::Good;
    if (after.totalBads > before.totalBads) return Rating::Bad;
    return std::nullopt;
}

TEST(PressTimeTest, APlatformPressIsJudgedWhenItHappenedNotAtItsFrame) {
    struct Case {
        // How long before the frame that sees it the key went down; none: the platform did not say.
        std::optional<double> secondsAgo;
        // Expected error in milliseconds, positive when late: 100 minus the age of the press.
        // 0.015 s gives 85, and 0.2125 s gives -112.5, a press before the note. The rating goes by
        // the size of the error, not its sign.
        float error;
        Rating rating;
    };
    // The frame sees every press 100 ms after the note.
    const Case cases[] = {
        {std::nullopt, 100.0f, Rating::Good},
        {0.015, 85.0f, Rating::Sick},
        {0.1, 0.0f, Rating::Sick},
        {0.2125, -112.5f, Rating::Good},
    };
    std::vector<std::string> notes;
    for (std::size_t i = 0; i < std::size(cases); ++i) notes.push_back("[" + std::to_string(5000 + 1000 * i) + ", 0, 0]");
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, notes}})));
    std::vector<engine::PlatformEvent> pending;
    // The exchange hands the events over and leaves the list empty, so each one is delivered to a
    // single frame.
    scene.input().SetEventSource([&pending] { return std::exchange(pending, {}); });
    scene.PrepareAndStart();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        const double note = 5000.0 + 1000.0 * static_cast<double>(i);
        // Stops one frame short, so that the step after the event is queued lands exactly 100 ms
        // past the note.
        scene.StepToSongClock(note + 100.0 - kFrameMs);
        const game::PlayerStat before = scene.song().playerOneStats;
        pending = {{.type = engine::PlatformEventType::KeyDown, .key = "Left", .secondsAgo = c.secondsAgo}};
        scene.Step();
        ASSERT_EQ(scene.song().SongClockMs(), static_cast<std::int64_t>(note) + 100);
        EXPECT_EQ(Counted(before, scene.song().playerOneStats), c.rating);
        ASSERT_EQ(scene.song().playerOneStats.hitErrors.size(), i + 1);
        EXPECT_NEAR(scene.song().playerOneStats.hitErrors.back(), c.error, 0.01f);
        // Lets the lane go, so that the next case begins with a new press.
        pending = {{.type = engine::PlatformEventType::KeyUp, .key = "Left"}};
        scene.Step();
    }
}

TEST(PressTimeTest, AJudgeScopeTimesThePressesMadeInsideItOnly) {
    BattleTestScene scene(SongFiles::Normal(ChartText({{true, {"[5000, 0, 0]", "[6000, 0, 0]"}}})));
    scene.PrepareAndStart();
    scene.StepToSongClock(5150);
    {
        // The scope sets the judging clock for as long as the object lives, so it needs a name and
        // the braces around it. When it ends, the judging clock is the song clock again.
        const game::Song::JudgeScope judged(scene.song(), 5040.5f);
        EXPECT_FLOAT_EQ(scene.song().JudgeClock(), 5040.5f);
        scene.button(0).OnKeyInputPressed();
        scene.button(0).OnKeyReleased();
    }
    EXPECT_FLOAT_EQ(scene.song().JudgeClock(), 5150.0f);
    scene.StepToSongClock(6150);
    scene.button(0).OnKeyInputPressed();
    scene.button(0).OnKeyReleased();
    // 5040.5 - 5000 inside the scope, then 6150 - 6000 by the song clock.
    const std::vector<float> expected{40.5f, 150.0f};
    EXPECT_EQ(scene.song().playerOneStats.hitErrors, expected);
    EXPECT_EQ(scene.song().playerOneStats.totalSicks, 1);
    EXPECT_EQ(scene.song().playerOneStats.totalGoods, 1);
}

}  // namespace
