// A headless frame saved as PNG loads back pixel for pixel, and the same frame always gives the same pixels.
#include "engine/render/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "engine/media/PngCodec.h"
#include "tests/engine/render/Pixels.h"
#include "tests/support/TempDir.h"

using engine::Color;
using engine::HeadlessBackend;

namespace {

// Everything at once: blending, a turned and tinted texture, clipping, text.
void DrawScene(HeadlessBackend& backend) {
    // Alpha falls from 255 in the first column to 255 - 15 * 8 = 135 in the last, so the texture
    // blends by a different amount in each column.
    const auto texture = backend.CreateTexture(render_test::MakeImage(16, 16, [](int x, int y) {
        return render_test::Rgba{x * 16, y * 16, 128, 255 - x * 8};
    }));
    backend.BeginFrame(Color::FromBytes(20, 20, 40));
    backend.FillRect({10, 10, 160, 20}, Color(0.2f, 0.8f, 0.3f, 0.7f));
    backend.DrawTexture(*texture, {.destination = {40, 60, 64, 64}, .rotation = 30, .tint = Color(1, 0.5f, 1, 0.8f)});
    // The clip covers columns 0 to 89 while the text is centred on column 90, so the clip edge
    // runs through the middle of the text and only its left half can show.
    backend.PushClip({0, 200, 90, 120});
    backend.DrawText({.text = "Sick!\n1234", .position = {90, 260}, .size = 28, .anchor = engine::TextAnchor::MiddleCenter});
    backend.PopClip();
    backend.EndFrame();
}

TEST(HeadlessPng, SavedFrameLoadsBackEqualAndOpaque) {
    testing_support::TempDir folder;
    HeadlessBackend backend({180, 320});
    DrawScene(backend);
    backend.SavePng(folder / "frame.png");

    const auto frame = backend.ReadPixels();
    const auto loaded = engine::PngCodec::LoadFile(folder / "frame.png");
    EXPECT_EQ(loaded.width(), 180);
    EXPECT_EQ(loaded.height(), 320);
    // PNG is lossless, so the bytes must match exactly, with no tolerance.
    EXPECT_EQ(loaded.pixels(), frame.pixels());
    // Alpha is every fourth byte, starting at 3. Translucent drawing over an opaque clear must
    // leave the frame opaque, and i / 4 names the first pixel that breaks this.
    for (std::size_t i = 3; i < frame.pixels().size(); i += 4) ASSERT_EQ(frame.pixels()[i], 255) << i / 4;
}

TEST(HeadlessPng, SameFrameSamePixels) {
    HeadlessBackend first({180, 320});
    HeadlessBackend second({180, 320});
    DrawScene(first);
    DrawScene(second);
    EXPECT_EQ(first.ReadPixels().pixels(), second.ReadPixels().pixels());
    // Two all-black frames would also be equal, so this makes sure there is something lit to
    // compare. The clear colour counts as lit.
    EXPECT_GT(render_test::LitBox(first.ReadPixels()).width(), 0);
}

}  // namespace
