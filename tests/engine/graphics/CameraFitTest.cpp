// The camera keeps its design area in view on screens of any shape.
#include "engine/graphics/CameraFit.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer2D.h"
#include "engine/render/HeadlessBackend.h"

namespace {

TEST(CameraFit, ShowsTheWholeWidthOnNarrowScreensAndTheHeightOtherwise) {
    struct Case {
        engine::PixelSize screen;
        float size;
    };
    // A 9 x 16 design, 10 units high.
    const Case cases[] = {
        {{540, 960}, 5.0f},     // the design's own shape
        {{450, 975}, 6.09375f},  // a taller phone: 5.625 across at 450 / 975, more height
        {{960, 540}, 5.0f},     // wider: the height decides, the sides show more
    };
    for (const Case& c : cases) {
        engine::Application app(std::make_unique<engine::ManualClock>());
        engine::HeadlessBackend backend(c.screen);
        engine::Renderer2D renderer(app, backend);
        engine::GameObject& object = engine::GameObject::Create("Camera");
        auto& camera = object.AddComponent<engine::Camera>();
        auto& fit = object.AddComponent<engine::CameraFit>();
        fit.width = 10.0f * 9.0f / 16.0f;
        fit.height = 10.0f;
        app.Step();
        EXPECT_NEAR(camera.orthographicSize(), c.size, 1e-3f) << c.screen.width << "x" << c.screen.height;
        const float visibleWidth = 2.0f * camera.orthographicSize() * camera.aspect();
        EXPECT_GE(visibleWidth + 1e-3f, fit.width);
        EXPECT_GE(2.0f * camera.orthographicSize() + 1e-3f, fit.height);
    }
}

}  // namespace
