// Count-down texts and stored point time, slider and toggle persistence, counting labels, punch scale.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/TextExtend.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UISlider.h"
#include "game/ui/UITimeCountDown.h"
#include "game/ui/UIToggle.h"
#include "tests/game/ui/TweenedGameTest.h"
#include "tests/support/TempDir.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Widgets save the preference store: into a folder of the test's own.
class UIWidgetsTest : public testing_support::TweenedGameTest {
protected:
    // The temporary folder is a member and exists before this body runs. The path is set before
    // the reset, so the emptied store belongs to the test's folder.
    UIWidgetsTest() {
        engine::AppPaths::SetDataFolder(data_.path());
        engine::Preferences::Reset();
    }
    // Runs before the member folder is removed, so the store is dropped while its files still
    // exist and later tests do not see these values.
    ~UIWidgetsTest() override {
        engine::Preferences::Reset();
        engine::AppPaths::SetDataFolder({});
    }

    // The object is active from the start, so T wakes as soon as it is added and reads what is
    // stored under the name. Tests that must set fields first build an inactive object by hand
    // instead.
    template <class T>
    T& Widget(const std::string& name) {
        auto& object = engine::GameObject::Create(name);
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<T>();
    }

private:
    testing_support::TempDir data_;
};

TEST(UITimeCountDownText, RemainingTimeShowsEveryHourLeftFromOneHour) {
    struct Case {
        TimeSpan left;
        const char* text;
    };
    // From one hour on the text has three parts, and hours are not carried into days, so 25 hours
    // stay 25:00:00. Below that it has two parts, and nothing left or a negative rest gives an
    // empty text.
    const Case cases[] = {
        {TimeSpan::FromMinutes(65), "01:05:00"},
        {TimeSpan::FromSeconds(59), "00:59"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "59:59"},
        {TimeSpan::FromHours(25), "25:00:00"},
        {TimeSpan(), ""},
        {TimeSpan::FromSeconds(-3), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(game::UITimeCountDown::RemainingText(c.left), c.text) << c.text;
}

TEST_F(UIWidgetsTest, CountDownKeepsItsPointTimeUntilResetAndRaisesOnTime) {
    DateTime clock(2026, 3, 1, 12, 0, 0);
    auto& object = engine::GameObject::Create("DailyCountDown");
    // Kept inactive until the clock, the label and the handler are in place, because the widget
    // starts its work when it is activated.
    object.SetActive(false);
    auto& label = engine::GameObject::Create("Label", object.transform()).AddComponent<engine::Text>();
    auto& countDown = object.AddComponent<game::UITimeCountDown>();
    // The widget reads this local clock, so the test decides what time it is; stepping frames does
    // not move it.
    countDown.now = [&clock] { return clock; };
    countDown.countDownStatus.Reset(&label);
    int onTime = 0;
    countDown.OnTime.Add({this, [&onTime](DateTime) { ++onTime; }});
    object.SetActive(true);
    EXPECT_EQ(label.text(), "--");
    EXPECT_FALSE(label.gameObject().activeSelf());

    countDown.TimeInMinutes(65);
    EXPECT_EQ(label.text(), "-01:05:00");
    // 12:00 plus 65 minutes is 13:05, and this shorter request must not replace it. Repeated
    // calls, for example each time a scene opens, therefore do not restart a running count-down.
    countDown.TimeInMinutes(1);
    EXPECT_EQ(countDown.PointTime(), clock.AddMinutes(65)) << "a set point time stays until ResetTime";
    // The store key is the name of the object, so renaming the object loses its stored time.
    EXPECT_EQ(engine::Preferences::GetString("DailyCountDown"), clock.AddMinutes(65).ToString());

    // Puts the clock exactly on the point time: a rest of zero already counts as on time.
    clock = clock.AddMinutes(65);
    // Gives the widget a second of frames to look at the moved clock again.
    StepSeconds(1.0);
    EXPECT_EQ(label.text(), "NOW Action!");
    EXPECT_EQ(onTime, 1);
    EXPECT_TRUE(countDown.IsTime());
    // Clears the point time, after which a new one is accepted.
    countDown.ResetTime();
    countDown.TimeInSeconds(59);
    EXPECT_EQ(label.text(), "-00:59");
}

TEST_F(UIWidgetsTest, AStoredPointTimeIsReadBackAndAnUnreadableOneIgnored) {
    const DateTime point(2030, 1, 1, 0, 0, 0);
    // Both values have to be stored before the widgets exist, as they are read on creation.
    engine::Preferences::SetString("Stored", point.ToString());
    engine::Preferences::SetString("Broken", "not a date");
    auto& stored = Widget<game::UITimeCountDown>("Stored");
    auto& broken = Widget<game::UITimeCountDown>("Broken");
    EXPECT_EQ(stored.PointTime(), point);
    // Unreadable text ends as no point time, the same as if nothing had been stored.
    EXPECT_FALSE(broken.PointTime().has_value());
}

TEST_F(UIWidgetsTest, SliderShowsItsScaledValueAndStoresItUnderItsName) {
    auto& object = engine::GameObject::Create("MusicVolume");
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>();
    auto& slider = object.AddComponent<engine::Slider>();
    auto& label = engine::GameObject::Create("Value", object.transform()).AddComponent<engine::Text>();
    auto& widget = object.AddComponent<game::UISlider>();
    widget.valueText.Reset(&label);
    widget.scaleValue = 100.0f;
    widget.valueFormat = "#0";
    widget.valueName = "%";
    // Stored before activation, the moment at which the widget reads it back.
    engine::Preferences::SetFloat("MusicVolume", 0.25f);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f) << "read back when created";
    app().Step();
    slider.SetValue(0.5f);
    // The label shows 0.5 × 100 with the suffix, but the store keeps the slider's own 0.5. Storing
    // the scaled number would put 50 into the slider on the next read.
    EXPECT_EQ(label.text(), "50%");
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("MusicVolume"), 0.5f);
    widget.SetValueAnimation(1.0f, 0.5f);
    // Runs 0.1 s past the animation's half second, so the end value is on the label.
    StepSeconds(0.6);
    EXPECT_EQ(label.text(), "100%");
}

TEST(UISliderFormat, DecimalsFollowTheFormat) {
    // 0.25 is an exact tie in binary and goes to the even digit, giving 0.2 and not 0.3. An empty
    // format gives an empty text rather than a default one.
    EXPECT_EQ(game::UISlider::FormatNumber(0.25, "#0.0"), "0.2");
    EXPECT_EQ(game::UISlider::FormatNumber(12.345, "0.00"), "12.35");
    EXPECT_EQ(game::UISlider::FormatNumber(49.6, "#0"), "50");
    EXPECT_EQ(game::UISlider::FormatNumber(3.0, ""), "");
}

TEST_F(UIWidgetsTest, ToggleStateSurvivesUnderItsName) {
    engine::Preferences::SetInt("SoundToggle", 0);
    auto& object = engine::GameObject::Create("SoundToggle");
    object.SetActive(false);
    auto& toggle = object.AddComponent<engine::Toggle>();
    // Deliberately the opposite of the stored 0, so the check after activation can tell which of
    // the two was used.
    toggle.SetIsOn(true);
    auto& widget = object.AddComponent<game::UIToggle>();
    // Has to be set while the object is still inactive, or the stored state would not be loaded on
    // activation.
    widget.autoSaveLoad = true;
    object.SetActive(true);
    EXPECT_FALSE(toggle.isOn()) << "the stored state wins";
    app().Step();
    toggle.SetIsOn(true);
    EXPECT_EQ(engine::Preferences::GetInt("SoundToggle"), 1);
    EXPECT_TRUE(widget.isOn());
}

TEST_F(UIWidgetsTest, CountingLabelsPickTheirTimeFromTheEndValue) {
    struct Case {
        float end;
        double seconds;
    };
    // The time grows with the end value: 10 counts for a quarter second, 500 for one and a half.
    const Case cases[] = {{50.0f, 0.5}, {500.0f, 1.5}, {10.0f, 0.25}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(game::TextExtend::AutoDuration(c.end), static_cast<float>(c.seconds));
        auto& label = Widget<engine::Text>("Coins");
        int changes = 0;
        bool done = false;
        // The negative duration asks for the automatic time, and the two steps below look 0.05 s
        // before and after it.
        game::TextExtend::DOText(label, 0.0f, c.end, -1.0f, 0.0f, "+{0}", [&changes](int) { ++changes; },
                                 [&done] { done = true; });
        StepSeconds(c.seconds - 0.05);
        EXPECT_FALSE(done) << c.end;
        StepSeconds(0.1);
        EXPECT_TRUE(done) << c.end;
        EXPECT_EQ(label.text(), "+" + std::to_string(static_cast<int>(c.end)));
        // More than one change shows that the label counted through values in between instead of
        // jumping to the end.
        EXPECT_GT(changes, 1) << c.end;
    }
}

TEST_F(UIWidgetsTest, PunchScaleGrowsThenComesBackToOne) {
    auto& target = engine::GameObject::Create("Star").transform();
    game::UIAnimation::DoScale(&target, 1.5f, 1.0f, 0.2f, true);
    // The 0.2 s delay plus 0.35 s of movement, where the scale is at its peak. Another 0.7 s makes
    // 1.25 s, just past the delay and the full second together.
    StepSeconds(0.2 + 0.35);
    EXPECT_NEAR(target.localScale().x, 1.5f, 1e-4f);
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(target.localScale().x, 1.0f);

    bool done = false;
    // Without a delay the far point is checked at 0.7 s and the return at 1.05 s. The callback is
    // expected only once the target is back at its start.
    game::UIAnimation::DoMoveZ(&target, 0.0f, 5.0f, 1.0f, 0.0f, true, [&done] { done = true; });
    StepSeconds(0.7);
    EXPECT_NEAR(target.localPosition().z, 5.0f, 1e-4f);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(target.localPosition().z, 0.0f);
    EXPECT_TRUE(done);
}

}  // namespace
