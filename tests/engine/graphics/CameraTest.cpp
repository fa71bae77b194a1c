// The main camera is the tagged one, else any; screen points (bottom-left pixels) map to the world and back.
#include "engine/graphics/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/graphics/GraphicsFixture.h"

using engine::Camera;
using engine::Vector3;
using graphics_test::GraphicsTest;

namespace {

class CameraChoice : public GraphicsTest {};

TEST_F(CameraChoice, TaggedCameraIsMainElseTheFirstActiveOne) {
    EXPECT_EQ(Camera::main(), camera_);
    engine::GameObject& tagged = engine::GameObject::Create("Tagged");
    tagged.SetTag(Camera::kMainCameraTag);
    Camera& second = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &second);
    tagged.SetActive(false);
    EXPECT_EQ(Camera::main(), camera_);
    camera_->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraChoice, ScreenPointsAreBottomLeftPixelsOfTheRenderedOutput) {
    camera_->transform().SetPosition({3, -1, -10});
    EXPECT_EQ(camera_->pixelSize(), (engine::PixelSize{100, 100}));
    // Output centre is the camera position; 10 pixels per unit; y up on screen as in the world.
    EXPECT_EQ(camera_->ScreenToWorldPoint({50, 50, 0}), (Vector3{3, -1, -10}));
    EXPECT_EQ(camera_->ScreenToWorldPoint({60, 70, 10}), (Vector3{4, 1, 0}));
    EXPECT_EQ(camera_->WorldToScreenPoint({4, 1, 0}), (Vector3{60, 70, 10}));
}

TEST_F(CameraChoice, SizeMustStayPositive) {
    engine::LogCapture log;
    camera_->SetOrthographicSize(0.0f);
    EXPECT_EQ(camera_->orthographicSize(), 5.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Camera] Orthographic size must be above 0"));
    camera_->SetOrthographicSize(2.5f);
    EXPECT_EQ(camera_->ScreenToWorldPoint({100, 100, 0}), (Vector3{2.5f, 2.5f, 0}));
}

}  // namespace
