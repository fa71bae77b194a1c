// UI test scaffolding: a manual-clock application with a headless renderer, input and one scaled canvas.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/graphics/Renderer2D.h"
#include "engine/input/InputSystem.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/Pixels.h"

namespace ui_test {

struct Layout {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition{};
    engine::Vector2 sizeDelta{100.0f, 100.0f};
};

// One application with everything UI needs. The canvas scales from 1080x1920 matching the
// width, so the default 540x960 output is half a pixel per canvas unit.
class UiWorld {
public:
    explicit UiWorld(engine::PixelSize output = {540, 960})
        : app_(std::make_unique<engine::ManualClock>()), backend_(output), renderer_(app_, backend_), input_(app_) {
        input_.SetScreenSize(output);
        canvasObject_ = &engine::GameObject::Create("Canvas");
        canvas_ = &canvasObject_->AddComponent<engine::Canvas>();
        scaler_ = &canvasObject_->AddComponent<engine::CanvasScaler>();
        eventSystem_ = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    engine::Application& app() { return app_; }
    engine::HeadlessBackend& backend() { return backend_; }
    engine::Renderer2D& renderer() { return renderer_; }
    engine::InputSystem& input() { return input_; }
    engine::Canvas& canvas() { return *canvas_; }
    engine::CanvasScaler& scaler() { return *scaler_; }
    engine::Transform& root() { return canvasObject_->transform(); }
    engine::EventSystem& eventSystem() { return *eventSystem_; }

    // An element with a rectangle under `parent` (the canvas when none).
    static engine::RectTransform& AddElement(const std::string& name, engine::Transform& parent,
                                             const Layout& layout = {}) {
        auto& object = engine::GameObject::Create(name, parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin(layout.anchorMin);
        rect.SetAnchorMax(layout.anchorMax);
        rect.SetPivot(layout.pivot);
        rect.SetAnchoredPosition(layout.anchoredPosition);
        rect.SetSizeDelta(layout.sizeDelta);
        return rect;
    }

    static engine::Image& AddImage(const std::string& name, engine::Transform& parent, const Layout& layout,
                                   engine::Color color) {
        auto& image = AddElement(name, parent, layout).gameObject().AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }

    // One frame, then the picture it drew.
    engine::Texture Frame() {
        app_.Step();
        return backend_.ReadPixels();
    }

    // A screen pixel (bottom-left origin) for a canvas point at the current scale.
    engine::Vector2 ScreenPoint(engine::Vector2 canvasPoint) { return canvasPoint * canvas_->scaleFactor(); }

    // Mouse button 0 at a canvas point, seen by the next frame.
    void Press(engine::Vector2 canvasPoint) { input_.InjectPointer(ScreenPoint(canvasPoint), true); }
    void Release(engine::Vector2 canvasPoint) { input_.InjectPointer(ScreenPoint(canvasPoint), false); }
    // Down at one point and up at another, each in its own frame.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        Press(from);
        app_.Step();
        Release(to);
        app_.Step();
    }
    void Tap(engine::Vector2 canvasPoint) { Drag(canvasPoint, canvasPoint); }

private:
    engine::Application app_;
    engine::HeadlessBackend backend_;
    engine::Renderer2D renderer_;
    engine::InputSystem input_;
    engine::GameObject* canvasObject_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
    engine::CanvasScaler* scaler_ = nullptr;
    engine::EventSystem* eventSystem_ = nullptr;
};

class UiTest : public ::testing::Test, public UiWorld {};

}  // namespace ui_test
