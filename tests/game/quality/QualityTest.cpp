// The graphics level's first choice and its slider, the debug panel's taps and log, the frame counter.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"
#include "game/quality/DebugMode.h"
#include "game/quality/FPSDisplay.h"
#include "game/quality/QualityManager.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/QualityState.h"

namespace {

using game::DebugMode;
using game::DeviceMemory;
using game::Quality;
using game::QualityManager;

// Covers the graphics level, the debug panel and the frame counter. Automatic choice is checked as
// a plain table of memory sizes, while the slider tests build a manager and step a frame to see
// which level is applied, shown and stored. The panel tests tap and log through a real panel with
// its own text, toggle and group. Level, debug flag and log are static, so a test has to reset
// what a new run would not know. The last tests call the formatting and counting code directly,
// without a scene.
struct MemoryCase {
    DeviceMemory memory;
    Quality expected;
};

class QualityAutoCheck : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(QualityAutoCheck, ChoosesFromTheMemory) {
    EXPECT_EQ(QualityManager::AutoCheck(GetParam().memory), GetParam().expected)
        << GetParam().memory.systemMb << " MB, " << GetParam().memory.graphicsMb << " MB graphics";
}

// Both figures have to reach a level's limit, so the weaker one decides: 4096 MB with 1023 MB
// graphics is only Normal. The same 1024 and 256 MB give Low with the flag true and Normal with it
// false. Even 65536 MB stops at High, so Ultra is never chosen automatically.
INSTANTIATE_TEST_SUITE_P(
    Devices, QualityAutoCheck,
    ::testing::Values(MemoryCase{{3072, 1024, true}, Quality::High}, MemoryCase{{1536, 512, true}, Quality::Normal},
                      MemoryCase{{1024, 256, true}, Quality::Low}, MemoryCase{{4096, 2048, true}, Quality::High},
                      MemoryCase{{4096, 1023, true}, Quality::Normal}, MemoryCase{{2048, 512, false}, Quality::High},
                      MemoryCase{{1024, 256, false}, Quality::Normal}, MemoryCase{{1023, 4096, false}, Quality::Low},
                      MemoryCase{{65536, 65536, false}, Quality::High}));

class QualityTest : public testing_support::GameTest {
    testing_support::ForgottenState<testing_support::ForgetQualityState> forgotten_;

protected:
    // A manager with a whole-number slider from 0 to 3.
    QualityManager& Make() {
        engine::GameObject& object = engine::GameObject::Create("Graphics");
        auto& slider = object.AddComponent<engine::Slider>();
        slider.SetMinValue(0.0f);
        slider.SetMaxValue(3.0f);
        slider.SetWholeNumbers(true);
        auto& stored = object.AddComponent<game::UISlider>();
        // The slider part must not load or save a value of its own, or it would compete with the
        // level the manager stores.
        stored.autoSaveLoad = false;
        stored.slider.Reset(&slider);
        auto& manager = engine::GameObject::Create("QualityManager").AddComponent<QualityManager>();
        manager.graphicSlider.Reset(&stored);
        manager.qualityStatus.Reset(&engine::GameObject::Create("Status").AddComponent<engine::Text>());
        return manager;
    }
};

TEST_F(QualityTest, TheFirstStartChoosesFromTheMachineWithoutStoring) {
    // These figures give Normal, as in the table above.
    QualityManager::deviceMemory = [] { return DeviceMemory{1024, 256, false}; };
    QualityManager& manager = Make();
    app().Step();
    EXPECT_EQ(QualityManager::quality, Quality::Normal);
    EXPECT_EQ(manager.qualityStatus->text(), "NORMAL");
    // An automatic choice is not stored, so the preference holds only a level set through the
    // slider.
    EXPECT_FALSE(engine::Preferences::HasKey(QualityManager::kPreferenceKey));
}

TEST_F(QualityTest, TheSliderStoresTheLevelAndTheNextStartAppliesItWithoutAsking) {
    QualityManager& manager = Make();
    app().Step();
    manager.graphicSlider->SetValue(3.0f);
    // The default of -1 keeps an absent key apart from a stored level 0.
    EXPECT_EQ(engine::Preferences::GetInt(QualityManager::kPreferenceKey, -1), 3);
    EXPECT_EQ(QualityManager::renderSettings, game::QualitySettings::For(Quality::Ultra));
    EXPECT_EQ(manager.qualityStatus->text(), "ULTRA");

    // Stands in for a new run: the static level is forgotten while the preference stays.
    QualityManager::quality = Quality::Unknown;
    bool asked = false;
    // Records whether the machine's memory was asked for. With a stored level the manager must not
    // need it.
    QualityManager::deviceMemory = [&asked] {
        asked = true;
        return DeviceMemory{};
    };
    Make();
    app().Step();
    EXPECT_EQ(QualityManager::quality, Quality::Ultra);
    EXPECT_FALSE(asked);
}

class DebugModeTest : public testing_support::GameTest {
    testing_support::ForgottenState<testing_support::ForgetQualityState> forgotten_;

protected:
    // Text, toggle and group are connected before the step, because the panel restores the stored
    // flag into them when it wakes.
    DebugMode& Make() {
        engine::GameObject& panel = engine::GameObject::Create("DebugMode");
        auto& debug = panel.AddComponent<DebugMode>();
        debug.textLog.Reset(&engine::GameObject::Create("Log").AddComponent<engine::Text>());
        debug.debugModeToggle.Reset(&engine::GameObject::Create("Toggle").AddComponent<engine::Toggle>());
        group_ = &engine::GameObject::Create("Group");
        debug.debugGroup.emplace_back(group_);
        app().Step();
        return debug;
    }
    engine::GameObject* group_ = nullptr;
};

TEST_F(DebugModeTest, TheTenthTapOpensDebugModeAndTheNinthDoesNothing) {
    engine::LogCapture log;
    DebugMode& debug = Make();
    // Stops one tap short of the limit, so the next single tap is the one that opens the mode.
    for (int tap = 1; tap < DebugMode::kTapsToOpen; ++tap) debug.ShowDebugMode();
    EXPECT_FALSE(DebugMode::isDebugMode);
    EXPECT_FALSE(group_->activeSelf());
    debug.ShowDebugMode();
    EXPECT_TRUE(DebugMode::isDebugMode);
    EXPECT_TRUE(group_->activeSelf());
    EXPECT_EQ(engine::Preferences::GetInt("DebugMode"), 1);
    // The toast is read from the log. A count of one shows that the earlier taps raised none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[UIToast] " + std::string(DebugMode::kShownToast)), 1);
}

TEST_F(DebugModeTest, TheStoredFlagIsRestoredWhenThePanelWakes) {
    // Stored before the panel is made, because the flag is read as it wakes.
    engine::Preferences::SetInt("DebugMode", 1);
    Make();
    EXPECT_TRUE(DebugMode::isDebugMode);
    EXPECT_TRUE(group_->activeSelf());
}

TEST_F(DebugModeTest, TheLogKeepsTheLastTwentyNewestFirst) {
    DebugMode& debug = Make();
    for (int entry = 1; entry <= 21; ++entry) DebugMode::Log("entry " + std::to_string(entry));
    ASSERT_EQ(DebugMode::events.size(), 20u);
    EXPECT_NE(DebugMode::events.front().find("entry 21"), std::string::npos);
    // The line break in the search text matters: "entry 2" alone would also be found in "entry
    // 20".
    EXPECT_NE(DebugMode::events.back().find("entry 2\n"), std::string::npos) << "entry 1 is dropped";
    DebugMode::LogError("broken");
    // The panel's text is checked after LogError, so a new entry has to reach the label at once
    // and not only the list.
    EXPECT_NE(debug.textLog->text().find("--------------------\n"), std::string::npos);
    EXPECT_NE(debug.textLog->text().find(" - [ERROR] - broken\n"), std::string::npos);
}

TEST(DebugModeTime, IsATwelveHourClock) {
    // Hour 0 is written as 12 AM, and 13 becomes 01 PM.
    EXPECT_EQ(DebugMode::FormatTime(engine::DateTime(2026, 1, 2, 0, 5, 9)), "12:05:09 AM");
    EXPECT_EQ(DebugMode::FormatTime(engine::DateTime(2026, 1, 2, 13, 0, 0)), "01:00:00 PM");
}

TEST(FPSDisplayFigures, AreTwoDigitsClampedAndColouredByThreshold) {
    // Figures are held between 0 and 99 so that they always fill two places.
    EXPECT_EQ(game::FPSDisplay::Digits(140), "99");
    EXPECT_EQ(game::FPSDisplay::Digits(7), "07");
    EXPECT_EQ(game::FPSDisplay::Digits(-3), "00");
    const std::vector<game::FPSDisplay::FPSColor> coloring{{engine::Color::FromBytes(0, 255, 0), 50},
                                                           {engine::Color::FromBytes(255, 255, 0), 30},
                                                           {engine::Color::FromBytes(255, 0, 0), 0}};
    EXPECT_EQ(game::FPSDisplay::ColorFor(coloring, 60), coloring[0].color);
    // A threshold includes its own value: exactly 30 already gets the second colour. The last
    // entry starts at 0 and catches all lower rates.
    EXPECT_EQ(game::FPSDisplay::ColorFor(coloring, 30), coloring[1].color);
    EXPECT_EQ(game::FPSDisplay::ColorFor(coloring, 3), coloring[2].color);
}

TEST(FPSCounterFigures, SpanTheLastFrames) {
    game::FPSCounter counter;
    counter.Add(1.0 / 60.0);
    counter.Add(1.0 / 20.0);
    // A frame of no duration has no rate and is left out: current stays at 20 and highest at 60.
    counter.Add(0.0);
    EXPECT_EQ(counter.highest(), 60);
    EXPECT_EQ(counter.lowest(), 20);
    // The mean of the rates, (60 + 20) / 2 = 40. Dividing two frames by their total time would
    // give 30 instead.
    EXPECT_EQ(counter.average(), 40);
    EXPECT_EQ(counter.current(), 20);
}

}  // namespace
