// Clip rectangles nest by intersection, pop back to the outer one and are gone at the next frame.
#include "engine/render/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/render/Pixels.h"

using engine::Color;
using engine::HeadlessBackend;
using engine::Rect;
using render_test::LitBox;

namespace {

void ExpectLit(const engine::Texture& image, render_test::Box expected) {
    const auto box = LitBox(image);
    EXPECT_EQ(box.left, expected.left);
    EXPECT_EQ(box.top, expected.top);
    EXPECT_EQ(box.right, expected.right);
    EXPECT_EQ(box.bottom, expected.bottom);
}

TEST(ClipStack, DrawingStaysInsideTheIntersectionOfPushedRectangles) {
    HeadlessBackend backend({64, 64});
    const auto texture = backend.CreateTexture(render_test::MakeImage(4, 4, [](int, int) {
        return render_test::Rgba{255, 255, 255, 255};
    }));
    backend.BeginFrame(Color::black());
    backend.PushClip({10, 10, 30, 30});
    backend.PushClip({20, 0, 40, 25});
    EXPECT_EQ(backend.currentClip(), (Rect{20, 10, 20, 15}));
    backend.FillRect({0, 0, 64, 64}, Color::red());
    ExpectLit(backend.ReadPixels(), {20, 10, 40, 25});

    backend.BeginFrame(Color::black());
    backend.PushClip({5, 6, 7, 8});
    backend.DrawTexture(*texture, {.destination = {-32, -32, 128, 128}, .rotation = 45});
    ExpectLit(backend.ReadPixels(), {5, 6, 12, 14});
    backend.PopClip();
    backend.EndFrame();
}

TEST(ClipStack, PopRestoresTheOuterClipAndThenNone) {
    HeadlessBackend backend({64, 64});
    backend.BeginFrame(Color::black());
    backend.PushClip({10, 10, 30, 30});
    backend.PushClip({0, 0, 15, 15});
    backend.PopClip();
    backend.FillRect({0, 0, 64, 64}, Color::red());
    ExpectLit(backend.ReadPixels(), {10, 10, 40, 40});
    backend.PopClip();
    EXPECT_FALSE(backend.currentClip().has_value());
    backend.FillRect({0, 0, 64, 64}, Color::red());
    ExpectLit(backend.ReadPixels(), {0, 0, 64, 64});
}

TEST(ClipStack, DisjointClipsHideEverything) {
    HeadlessBackend backend({64, 64});
    const auto texture = backend.CreateTexture(render_test::MakeImage(4, 4, [](int, int) {
        return render_test::Rgba{255, 255, 255, 255};
    }));
    backend.BeginFrame(Color::black());
    backend.PushClip({0, 0, 10, 10});
    backend.PushClip({30, 30, 10, 10});
    EXPECT_TRUE(backend.currentClip()->empty());
    backend.FillRect({0, 0, 64, 64}, Color::red());
    backend.DrawTexture(*texture, {.destination = {0, 0, 64, 64}});
    EXPECT_EQ(LitBox(backend.ReadPixels()).width(), 0);
    backend.PopClip();
    backend.FillRect({0, 0, 64, 64}, Color::red());
    ExpectLit(backend.ReadPixels(), {0, 0, 10, 10});
}

TEST(ClipStack, UnbalancedUseIsReported) {
    HeadlessBackend backend({16, 16});
    backend.BeginFrame(Color::black());
    EXPECT_THROW(backend.PopClip(), std::logic_error);

    engine::LogCapture log;
    backend.PushClip({0, 0, 4, 4});
    backend.EndFrame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Render] 1 clip rectangle(s) still pushed"));

    // The next frame starts unclipped whatever was left.
    backend.BeginFrame(Color::black());
    EXPECT_FALSE(backend.currentClip().has_value());
    backend.FillRect({0, 0, 16, 16}, Color::red());
    ExpectLit(backend.ReadPixels(), {0, 0, 16, 16});
}

TEST(ClipStack, FractionalEdgesRoundToThePixelGrid) {
    HeadlessBackend backend({32, 32});
    backend.BeginFrame(Color::black());
    backend.PushClip({2.4f, 2.6f, 10.2f, 10.0f});
    backend.FillRect({0, 0, 32, 32}, Color::red());
    ExpectLit(backend.ReadPixels(), {2, 3, 13, 13});
}

}  // namespace
