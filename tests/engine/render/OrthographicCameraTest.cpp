// World to pixel mapping of the orthographic camera: size is half the view height, y flips.
#include "engine/render/OrthographicCamera.h"

#include <gtest/gtest.h>

using engine::OrthographicCamera;
using engine::PixelSize;
using engine::Rect;
using engine::Vector2;

namespace {

TEST(OrthographicCamera, MapsWorldPointsToPixelsAndBack) {
    struct Case {
        float size;
        Vector2 position;
        PixelSize output;
        Vector2 world;
        Vector2 pixel;
    };
    // Pixels per unit is output height / (2 * size). With size 5 and height 960 that is 96, so
    // world 1,1 lands 96 right of and 96 above the centre 270,480, at 366,384. The camera position
    // always maps to the centre: with size 8 and height 1920 the scale is 120, and 3,0 seen from
    // 2,-1 is one unit right and up, at 660,840.
    const Case cases[] = {
        {5, {0, 0}, {540, 960}, {0, 0}, {270, 480}},
        {5, {0, 0}, {540, 960}, {1, 1}, {366, 384}},
        {5, {0, 0}, {540, 960}, {-2.8125f, -5}, {0, 960}},
        {5, {0, 0}, {540, 960}, {2.8125f, 5}, {540, 0}},
        {8, {2, -1}, {1080, 1920}, {2, -1}, {540, 960}},
        {8, {2, -1}, {1080, 1920}, {3, 0}, {660, 840}},
        {10, {0, 0}, {1920, 1080}, {-1, 0.5f}, {906, 513}},
    };
    for (const auto& c : cases) {
        const OrthographicCamera camera{c.size, c.position};
        EXPECT_EQ(camera.WorldToPixel(c.world, c.output), c.pixel) << c.world.ToString();
        EXPECT_EQ(camera.PixelToWorld(c.pixel, c.output), c.world) << c.pixel.ToString();
    }
}

TEST(OrthographicCamera, ScaleAspectAndVisibleWorld) {
    const OrthographicCamera camera{5, {1, 2}};
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit({540, 960}), 96.0f);
    EXPECT_FLOAT_EQ(OrthographicCamera::Aspect({540, 960}), 0.5625f);
    // The rectangle starts at the lowest x and y in the world. Half the height is the size, 5,
    // giving 2 - 5 = -3; half the width is 5 * 0.5625 = 2.8125.
    EXPECT_EQ(camera.ViewBounds({540, 960}), (Rect{1 - 2.8125f, -3, 5.625f, 10}));
    // Zooming out (a larger size) shows more world at fewer pixels per unit.
    EXPECT_FLOAT_EQ((OrthographicCamera{10, {}}).PixelsPerUnit({540, 960}), 48.0f);
}

TEST(OrthographicCamera, NothingVisibleGivesNoInfinities) {
    const OrthographicCamera camera{5, {3, 4}};
    EXPECT_EQ(OrthographicCamera::Aspect({540, 0}), 0.0f);
    EXPECT_EQ(camera.PixelsPerUnit({0, 0}), 0.0f);
    // With a scale of 0 there is nothing to divide by, so every pixel maps to the camera position.
    // An output without pixels and a size of zero or less both end up here.
    EXPECT_EQ(camera.PixelToWorld({10, 10}, {0, 0}), (Vector2{3, 4}));
    EXPECT_EQ(camera.ViewBounds({0, 0}), (Rect{3, 4, 0, 0}));
    EXPECT_EQ((OrthographicCamera{0, {}}).PixelsPerUnit({540, 960}), 0.0f);
    EXPECT_EQ((OrthographicCamera{-1, {}}).PixelToWorld({1, 1}, {540, 960}), Vector2{});
}

}  // namespace
