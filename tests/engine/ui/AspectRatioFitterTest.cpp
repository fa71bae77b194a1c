// The aspect-ratio fitter sizes one side of its rectangle from the other, at the end of each frame.
#include "engine/ui/AspectRatioFitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::AspectRatioFitter;
using ui_test::UiTest;

// Gives an element a fitter, sets its mode and ratio, runs one frame and reads the resulting
// rectangle, then checks that unusable ratios are turned down. The size must be read after the
// frame, because that is when the fitter applies it.
class AspectRatioFitterTest : public UiTest {};

TEST_F(AspectRatioFitterTest, OneSideFollowsTheOther) {
    struct Case {
        const char* what;
        AspectRatioFitter::AspectMode mode;
        engine::Vector2 expected;
    };
    // The ratio is width over height. At 4, a width of 400 gives a height of 400 / 4 = 100, and a
    // height of 200 gives a width of 200 * 4 = 800.
    const std::vector<Case> cases{
        {"width controls height", AspectRatioFitter::AspectMode::WidthControlsHeight, {400, 100}},
        {"height controls width", AspectRatioFitter::AspectMode::HeightControlsWidth, {800, 200}},
        {"none", AspectRatioFitter::AspectMode::None, {400, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RectTransform& rect = AddElement("Fitted", root(), {.sizeDelta = {400, 200}});
        auto& fitter = rect.gameObject().AddComponent<AspectRatioFitter>();
        fitter.SetAspectMode(c.mode);
        fitter.SetAspectRatio(4.0f);
        app().Step();
        EXPECT_FLOAT_EQ(rect.rect().width, c.expected.x);
        EXPECT_FLOAT_EQ(rect.rect().height, c.expected.y);
    }
}

TEST_F(AspectRatioFitterTest, ARatioThatIsNotAboveZeroIsRefused) {
    engine::LogCapture log;
    auto& fitter = AddElement("Fitted", root()).gameObject().AddComponent<AspectRatioFitter>();
    // Zero and negative ratios leave the previous value in place, here the initial 1, and each
    // attempt logs its own warning.
    for (const float ratio : {0.0f, -2.0f}) fitter.SetAspectRatio(ratio);
    EXPECT_FLOAT_EQ(fitter.aspectRatio(), 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "aspect ratio must be above 0"), 2);
}

}  // namespace
