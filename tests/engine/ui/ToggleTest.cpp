// Toggles flip on click while usable, show their check only when on, and keep one on within a group.
#include "engine/ui/Toggle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Color;
using engine::Toggle;
using engine::ToggleGroup;
using engine::Vector2;
using testing::ElementsAre;
using ui_test::UiTest;

namespace {

class ToggleTest : public UiTest {
protected:
    // A 200x200 toggle with a check mark, at x = 140 + 250 * index on the canvas's middle row.
    Toggle& AddToggle(const std::string& name, int index = 0) {
        auto& box = AddImage(name, root(), {.anchoredPosition = {-400.0f + 250.0f * static_cast<float>(index), 0},
                                            .sizeDelta = {200, 200}},
                             Color::white());
        auto& check = AddImage(name + "Check", box.transform(), {.sizeDelta = {100, 100}}, Color::green());
        check.SetRaycastTarget(false);
        auto& toggle = box.gameObject().AddComponent<Toggle>();
        toggle.SetGraphic(&check);
        toggle.onValueChanged().AddListener(
            this, [this, name](bool on) { changes_.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }

    static Vector2 Centre(int index) { return {140.0f + 250.0f * static_cast<float>(index), 960}; }

    std::vector<std::string> changes_;
};

}  // namespace

TEST_F(ToggleTest, ClickFlipsAndTheCheckShowsOnlyWhenOn) {
    Toggle& toggle = AddToggle("Sound");
    app().Step();
    EXPECT_EQ(toggle.graphic()->tint().a, 0.0f);

    Tap(Centre(0));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(toggle.graphic()->tint().a, 1.0f);
    EXPECT_EQ(toggle.graphic()->color(), Color::green());
    Tap(Centre(0));
    EXPECT_FALSE(toggle.isOn());

    toggle.SetInteractable(false);
    Tap(Centre(0));
    EXPECT_FALSE(toggle.isOn());

    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);
    EXPECT_THAT(changes_, ElementsAre("Sound on", "Sound off"));
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
    auto& groupObject = engine::GameObject::Create("Tabs");
    auto& group = groupObject.AddComponent<ToggleGroup>();
    Toggle& first = AddToggle("First", 0);
    Toggle& second = AddToggle("Second", 1);
    first.SetGroup(&group);
    second.SetGroup(&group);
    first.SetIsOn(true);
    app().Step();
    changes_.clear();

    Tap(Centre(1));
    EXPECT_FALSE(first.isOn());
    EXPECT_TRUE(second.isOn());
    EXPECT_THAT(changes_, ElementsAre("First off", "Second on"));

    // Clicking the one that is on does not leave the group empty...
    Tap(Centre(1));
    EXPECT_TRUE(second.isOn());
    // ...unless the group allows it.
    group.SetAllowSwitchOff(true);
    Tap(Centre(1));
    EXPECT_FALSE(group.AnyTogglesOn());
}
