// Test scaffolding: a 100x100 headless frame, a renderer, and a camera showing 10 world units.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer2D.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/Sprite.h"
#include "engine/render/HeadlessBackend.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/render/Pixels.h"

namespace graphics_test {

using render_test::Rgba;
using render_test::kBlack;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;
using render_test::kWhite;

inline engine::Sprite SolidSprite(Rgba colour, int size = 20, engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto texture = std::make_shared<engine::Texture>(render_test::MakeImage(size, size, [colour](int, int) { return colour; }));
    // 10 texels per unit: a 20-texel sprite is 2 units, 20 output pixels under the camera below.
    return engine::Sprite::Create(std::move(texture), pivot, 10.0f);
}

// 20x20: red top-left, blue top-right, green bottom-left, white bottom-right.
inline engine::Sprite QuadrantSprite(engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto texture = std::make_shared<engine::Texture>(render_test::MakeImage(20, 20, [](int x, int y) {
        if (y < 10) return x < 10 ? kRed : kBlue;
        return x < 10 ? kGreen : kWhite;
    }));
    return engine::Sprite::Create(std::move(texture), pivot, 10.0f);
}

// Orthographic size 5 over 100 pixels: 10 pixels per unit, world (0, 0) at pixel (50, 50).
class GraphicsTest : public testing_support::EngineTest {
protected:
    GraphicsTest() {
        camera_ = &engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
        camera_->SetBackgroundColor(engine::Color::black());
    }

    engine::SpriteRenderer& AddSprite(engine::Sprite sprite, engine::Vector3 position = {}) {
        engine::GameObject& object = engine::GameObject::Create("Sprite");
        object.transform().SetPosition(position);
        return object.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    }

    engine::Texture Frame() {
        app().Step();
        return backend_.ReadPixels();
    }

    engine::HeadlessBackend backend_{{100, 100}};
    engine::Renderer2D renderer_{app(), backend_};
    engine::Camera* camera_;
};

}  // namespace graphics_test
