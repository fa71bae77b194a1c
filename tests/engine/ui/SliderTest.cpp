// Sliders keep their value in range, show it with fill and handle, and follow a press and drag along them.
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

using engine::Color;
using engine::Slider;
using engine::Vector2;
using ui_test::UiTest;

namespace {

class SliderTest : public UiTest {
protected:
    // A 800x100 track centred on the canvas (x 140..940), with a fill area and a handle area inside.
    SliderTest() {
        auto& track = AddImage("Slider", root(), {.sizeDelta = {800, 100}}, Color::gray());
        slider_ = &track.gameObject().AddComponent<Slider>();
        auto& fillArea = AddElement("Fill Area", track.transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1},
                                                                     .sizeDelta = {0, 0}});
        fill_ = &AddImage("Fill", fillArea.transform(), {.sizeDelta = {0, 0}}, Color::red());
        fill_->SetRaycastTarget(false);
        auto& handleArea = AddElement("Handle Area", track.transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1},
                                                                         .sizeDelta = {0, 0}});
        handle_ = &AddElement("Handle", handleArea.transform(), {.sizeDelta = {40, 0}});
        slider_->SetFillRect(&fill_->rectTransform());
        slider_->SetHandleRect(handle_);
        slider_->onValueChanged().AddListener(this, [this](float value) { values_.push_back(value); });
        app().Step();
    }

    Slider* slider_ = nullptr;
    engine::Image* fill_ = nullptr;
    engine::RectTransform* handle_ = nullptr;
    std::vector<float> values_;
};

}  // namespace

TEST_F(SliderTest, ValueStaysInRangeAndIsRoundedForWholeNumbers) {
    slider_->SetMaxValue(10);
    struct Case {
        float set;
        bool whole;
        float expected;
    };
    const Case cases[] = {{4.25f, false, 4.25f}, {-3, false, 0}, {12, false, 10}, {4.6f, true, 5}, {4.4f, true, 4}};
    for (const Case& c : cases) {
        slider_->SetWholeNumbers(c.whole);
        slider_->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider_->value(), c.expected) << c.set;
    }
    values_.clear();
    slider_->SetValue(4);
    slider_->SetValueWithoutNotify(7);
    EXPECT_TRUE(values_.empty()) << "no change, then no notice";
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.7f);
}

TEST_F(SliderTest, FillAndHandleShowTheValueInEachDirection) {
    slider_->SetValue(0.25f);
    EXPECT_EQ(fill_->rectTransform().anchorMax(), (Vector2{0.25f, 1}));
    EXPECT_EQ(handle_->anchorMin(), (Vector2{0.25f, 0}));
    slider_->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_EQ(fill_->rectTransform().anchorMin(), (Vector2{0.75f, 0}));
    EXPECT_EQ(handle_->anchorMax(), (Vector2{0.75f, 1}));

    // A filled image is filled instead of stretched.
    fill_->SetType(engine::Image::Type::Filled);
    slider_->SetValue(0.5f);
    EXPECT_FLOAT_EQ(fill_->fillAmount(), 0.5f);
    EXPECT_EQ(fill_->rectTransform().anchorMax(), (Vector2{1, 1}));
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    Press({340, 960});
    app().Step();
    EXPECT_NEAR(slider_->value(), 0.25f, 1e-4f);
    input().InjectPointer(ScreenPoint({740, 960}), true);
    app().Step();
    EXPECT_NEAR(slider_->value(), 0.75f, 1e-4f);
    // Beyond the end it stops at the end.
    input().InjectPointer(ScreenPoint({1060, 960}), true);
    app().Step();
    EXPECT_FLOAT_EQ(slider_->value(), 1.0f);
    Release({1060, 960});
    app().Step();
    input().InjectPointer(ScreenPoint({140, 960}), false);
    app().Step();
    EXPECT_FLOAT_EQ(slider_->value(), 1.0f) << "moving without a press changes nothing";

    // The drawn fill follows: red up to the middle of the track (pixel 270), grey beyond (with the
    // pointer away, so the track is not tinted as hovered).
    slider_->SetValue(0.5f);
    input().InjectPointer({0, 0}, false);
    const auto frame = Frame();
    EXPECT_EQ(render_test::PixelAt(frame, 265, 480), (render_test::Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(render_test::PixelAt(frame, 275, 480).Near({128, 128, 128, 255}, 1));
}
