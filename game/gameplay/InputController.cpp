// Presses the lane buttons from the pointers and the keyboard.
#include "game/gameplay/InputController.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Physics2D.h"
#include "engine/input/Input.h"
#include "game/gameplay/ButtonKeyInputHandler.h"
#include "game/gameplay/Song.h"

#include <algorithm>
#include <array>
#include <optional>

namespace game {

namespace {

constexpr std::int32_t kLanes = 4;

struct HeldPointer {
    engine::Vector2 position;
    // When it went down, if that was this frame and the platform told.
    std::optional<double> downAt;
};

// The mouse while its button is held and every finger still down.
std::vector<HeldPointer> HeldPointers() {
    std::vector<HeldPointer> pointers;
    if (engine::Input::GetMouseButton(0))
        pointers.push_back({engine::Input::mousePosition(), engine::Input::GetMouseButtonDownTime(0)});
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // A finger lifted this frame can still be in the touch list. Leaving it out lets its
        // button drop from the held set, so DrivePointers releases it.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) continue;
        // Only a touch that began this frame carries a time; one held from earlier frames gets
        // none, so its repeated presses are not judged at an old moment.
        pointers.push_back({touch.position, touch.phase == engine::TouchPhase::Began ? touch.time : std::nullopt});
    }
    return pointers;
}

// A missing time means unknown, not early: the known one wins, and the result is empty only when
// both are.
std::optional<double> Earliest(std::optional<double> a, std::optional<double> b) {
    if (a && b) return std::min(*a, *b);
    return a ? a : b;
}

// A press that knows when it happened is judged then, not at this frame's clock.
void Press(ButtonKeyInputHandler& button, std::optional<double> at) {
    std::optional<Song::JudgeScope> judged;
    // The scope sits in an optional outside the if so that it lasts through the press below and
    // ends with this function. Without a song or a time none is opened.
    if (Song* song = Song::instance; song && at) judged.emplace(*song, song->SongTimeAt(*at));
    button.OnKeyInputPressed();
}

ButtonKeyInputHandler* ButtonAt(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // A ray with no direction tests just the point under the pointer.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(world, engine::Vector2{});
    return hit ? hit.collider->GetComponent<ButtonKeyInputHandler>() : nullptr;
}

}  // namespace

void InputController::Update() {
    // Pointers go first because DriveKeys asks PointerHolds, which must see the buttons held in
    // this frame, not the last one.
    DrivePointers();
    DriveKeys();
}

void InputController::DrivePointers() {
    // The two lists run in parallel: downAt[i] belongs to under[i], so they must grow together.
    std::vector<engine::ObjectRef<ButtonKeyInputHandler>> under;
    std::vector<std::optional<double>> downAt;
    for (const HeldPointer& pointer : HeldPointers()) {
        const engine::ObjectRef<ButtonKeyInputHandler> button(ButtonAt(pointer.position));
        if (!button) continue;
        const auto known = std::find(under.begin(), under.end(), button);
        if (known == under.end()) {
            under.push_back(button);
            downAt.push_back(pointer.downAt);
        } else {
            // Two pointers on one button make a single press with the earlier time: 12.010 and
            // 12.004 give 12.004.
            std::optional<double>& at = downAt[static_cast<std::size_t>(known - under.begin())];
            at = Earliest(at, pointer.downAt);
        }
    }
    // Released before the new presses, so a drag leaves one lane and then enters the next.
    for (const auto& pressed : _pointerPressed) {
        // The reference was kept from the last frame, so its button may be gone by now and give
        // null.
        ButtonKeyInputHandler* button = pressed.get();
        if (button && std::find(under.begin(), under.end(), pressed) == under.end() && !KeyHolds(button->index))
            button->OnKeyReleased();
    }
    // Replaced only after the release loop, which compares the old set with the new one. The order
    // is unchanged, so downAt still matches by index.
    _pointerPressed = std::move(under);
    for (std::size_t i = 0; i < _pointerPressed.size(); ++i)
        if (ButtonKeyInputHandler* button = _pointerPressed[i].get()) Press(*button, downAt[i]);
}

void InputController::DriveKeys() {
    struct Edge {
        bool down = false;
        bool released = false;
        std::optional<double> downAt;
    };
    std::array<Edge, kLanes> edges{};
    bool any = false;
    for (std::int32_t lane = 0; lane < kLanes; ++lane) {
        const std::size_t at = static_cast<std::size_t>(lane);
        const std::string& primary = keybinds.primary4K[at];
        const std::string& secondary = keybinds.secondary4K[at];
        edges[at].down = engine::Input::GetKeyDown(primary) || engine::Input::GetKeyDown(secondary);
        edges[at].downAt = Earliest(engine::Input::GetKeyDownTime(primary), engine::Input::GetKeyDownTime(secondary));
        // With both keys of a lane down, lifting one is no release, since KeyHolds still finds the
        // other.
        edges[at].released = (engine::Input::GetKeyUp(primary) || engine::Input::GetKeyUp(secondary)) && !KeyHolds(lane);
        any = any || edges[at].down || edges[at].released;
    }
    // Looked up only when a key moved: the scene holds many pooled objects.
    if (!any) return;
    for (ButtonKeyInputHandler* button : engine::Object::FindObjectsOfType<ButtonKeyInputHandler>()) {
        // Buttons outside the four lanes have no keys, and their index would run past the edges
        // array.
        if (button->index < 0 || button->index >= kLanes) continue;
        const Edge& edge = edges[static_cast<std::size_t>(button->index)];
        // Down is handled before up, so a key tapped and let go within one frame still gives a
        // press and then a release.
        if (edge.down) Press(*button, edge.downAt);
        if (edge.released && !PointerHolds(*button)) button->OnKeyReleased();
    }
}

bool InputController::KeyHolds(std::int32_t lane) const {
    // A button without a keyboard lane is never held by a key, so lifting the pointer is enough to
    // release it.
    if (lane < 0 || lane >= kLanes) return false;
    const std::size_t at = static_cast<std::size_t>(lane);
    return engine::Input::GetKey(keybinds.primary4K[at]) || engine::Input::GetKey(keybinds.secondary4K[at]);
}

bool InputController::PointerHolds(const ButtonKeyInputHandler& button) const {
    return std::any_of(_pointerPressed.begin(), _pointerPressed.end(),
                       [&button](const auto& pressed) { return pressed.get() == &button; });
}

}  // namespace game
