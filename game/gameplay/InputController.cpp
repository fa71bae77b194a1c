// Presses the lane buttons from the pointers and the keyboard.
#include "game/gameplay/InputController.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Physics2D.h"
#include "engine/input/Input.h"
#include "game/gameplay/ButtonKeyInputHandler.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::int32_t kLanes = 4;

// Screen positions of the mouse while its button is held and of every finger still down.
std::vector<engine::Vector2> HeldPointers() {
    std::vector<engine::Vector2> pointers;
    if (engine::Input::GetMouseButton(0)) pointers.push_back(engine::Input::mousePosition());
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled)
            pointers.push_back(touch.position);
    }
    return pointers;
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
    DrivePointers();
    DriveKeys();
}

void InputController::DrivePointers() {
    std::vector<engine::ObjectRef<ButtonKeyInputHandler>> under;
    for (const engine::Vector2 pointer : HeldPointers()) {
        const engine::ObjectRef<ButtonKeyInputHandler> button(ButtonAt(pointer));
        if (button && std::find(under.begin(), under.end(), button) == under.end()) under.push_back(button);
    }
    // Released before the new presses, so a drag leaves one lane and then enters the next.
    for (const auto& pressed : _pointerPressed) {
        ButtonKeyInputHandler* button = pressed.get();
        if (button && std::find(under.begin(), under.end(), pressed) == under.end() && !KeyHolds(button->index))
            button->OnKeyReleased();
    }
    _pointerPressed = std::move(under);
    for (const auto& pressed : _pointerPressed)
        if (ButtonKeyInputHandler* button = pressed.get()) button->OnKeyInputPressed();
}

void InputController::DriveKeys() {
    struct Edge {
        bool down = false;
        bool released = false;
    };
    std::array<Edge, kLanes> edges{};
    bool any = false;
    for (std::int32_t lane = 0; lane < kLanes; ++lane) {
        const std::size_t at = static_cast<std::size_t>(lane);
        const std::string& primary = keybinds.primary4K[at];
        const std::string& secondary = keybinds.secondary4K[at];
        edges[at].down = engine::Input::GetKeyDown(primary) || engine::Input::GetKeyDown(secondary);
        edges[at].released = (engine::Input::GetKeyUp(primary) || engine::Input::GetKeyUp(secondary)) && !KeyHolds(lane);
        any = any || edges[at].down || edges[at].released;
    }
    // Looked up only when a key moved: the scene holds many pooled objects.
    if (!any) return;
    for (ButtonKeyInputHandler* button : engine::Object::FindObjectsOfType<ButtonKeyInputHandler>()) {
        if (button->index < 0 || button->index >= kLanes) continue;
        const Edge& edge = edges[static_cast<std::size_t>(button->index)];
        if (edge.down) button->OnKeyInputPressed();
        if (edge.released && !PointerHolds(*button)) button->OnKeyReleased();
    }
}

bool InputController::KeyHolds(std::int32_t lane) const {
    if (lane < 0 || lane >= kLanes) return false;
    const std::size_t at = static_cast<std::size_t>(lane);
    return engine::Input::GetKey(keybinds.primary4K[at]) || engine::Input::GetKey(keybinds.secondary4K[at]);
}

bool InputController::PointerHolds(const ButtonKeyInputHandler& button) const {
    return std::any_of(_pointerPressed.begin(), _pointerPressed.end(),
                       [&button](const auto& pressed) { return pressed.get() == &button; });
}

}  // namespace game
