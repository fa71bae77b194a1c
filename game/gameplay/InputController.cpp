// Presses the lane buttons from the pointer and the keyboard.
#include "game/gameplay/InputController.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Physics2D.h"
#include "engine/input/Input.h"
#include "game/gameplay/ButtonKeyInputHandler.h"

#include <algorithm>
#include <array>
#include <optional>

namespace game {

namespace {

// The mouse button, or the first finger while it is down.
std::optional<engine::Vector2> PrimaryPointer() {
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) return std::nullopt;
        return touch.position;
    }
    if (engine::Input::GetMouseButton(0)) return engine::Input::mousePosition();
    return std::nullopt;
}

ButtonKeyInputHandler* ButtonAt(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(world, engine::Vector2{});
    return hit ? hit.collider->GetComponent<ButtonKeyInputHandler>() : nullptr;
}

}  // namespace

void InputController::Update() {
    DrivePointer();
    DriveKeys();
}

void InputController::DrivePointer() {
    const std::optional<engine::Vector2> pointer = PrimaryPointer();
    if (!pointer) {
        for (const auto& pressed : _pointerPressed)
            if (ButtonKeyInputHandler* button = pressed.get()) button->OnKeyReleased();
        _pointerPressed.clear();
        return;
    }
    ButtonKeyInputHandler* button = ButtonAt(*pointer);
    if (!button) return;
    button->OnKeyInputPressed();
    const engine::ObjectRef<ButtonKeyInputHandler> ref(button);
    if (std::find(_pointerPressed.begin(), _pointerPressed.end(), ref) == _pointerPressed.end())
        _pointerPressed.push_back(ref);
}

void InputController::DriveKeys() {
    struct Edge {
        bool down = false;
        bool released = false;
    };
    std::array<Edge, 4> edges{};
    bool any = false;
    for (std::size_t lane = 0; lane < edges.size(); ++lane) {
        const std::string& primary = keybinds.primary4K[lane];
        const std::string& secondary = keybinds.secondary4K[lane];
        edges[lane].down = engine::Input::GetKeyDown(primary) || engine::Input::GetKeyDown(secondary);
        edges[lane].released = (engine::Input::GetKeyUp(primary) || engine::Input::GetKeyUp(secondary)) &&
                               !engine::Input::GetKey(primary) && !engine::Input::GetKey(secondary);
        any = any || edges[lane].down || edges[lane].released;
    }
    // Looked up only when a key moved: the scene holds many pooled objects.
    if (!any) return;
    for (ButtonKeyInputHandler* button : engine::Object::FindObjectsOfType<ButtonKeyInputHandler>()) {
        if (button->index < 0 || button->index >= static_cast<std::int32_t>(edges.size())) continue;
        const Edge& edge = edges[static_cast<std::size_t>(button->index)];
        if (edge.down) button->OnKeyInputPressed();
        if (edge.released) button->OnKeyReleased();
    }
}

}  // namespace game
