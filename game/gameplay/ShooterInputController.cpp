// Aiming by drag or lane key, the character's facing, and the lanes fired under the aim.
#include "game/gameplay/ShooterInputController.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/core/EventDispatcher.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "game/ui/UIAnimation.h"

namespace game {

namespace {

// The aim's punch on a hit: up to this scale and back, over this many seconds.
constexpr float kHitPulseScale = 1.2f;
constexpr float kHitPulseSeconds = 0.2f;

// Registration and removal both build their callback here, so that the one removed is bound to the
// same owner and handler as the one added.
EventCallback HitListener(ShooterInputController* owner, void (ShooterInputController::*handler)(const std::any&)) {
    return EventCallback::Bind(owner, handler);
}

// The primary pointer this frame: the mouse button, else the first finger alone.
struct Pointer {
    bool pressed = false;
    bool held = false;
    bool released = false;
    engine::Vector2 screen;
};

Pointer PrimaryPointer() {
    Pointer pointer;
    // While any finger is down the mouse is not read, so one frame never mixes the two sources.
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // A cancelled touch counts as a release. Otherwise a touch the system interrupts would
        // leave the drag marked as in progress.
        const bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        pointer.pressed = touch.phase == engine::TouchPhase::Began;
        pointer.held = !ended;
        pointer.released = ended;
        pointer.screen = touch.position;
        return pointer;
    }
    pointer.pressed = engine::Input::GetMouseButtonDown(0);
    pointer.held = engine::Input::GetMouseButton(0);
    pointer.released = engine::Input::GetMouseButtonUp(0);
    pointer.screen = engine::Input::mousePosition();
    return pointer;
}

}  // namespace

bool ShooterInputController::IsOnFingerDown() { return instance && instance->isOnFingerDown; }

void ShooterInputController::Awake() { instance = this; }

void ShooterInputController::OnDestroy() {
    // Cleared only if it still points here, so destroying an old controller does not drop a newer
    // one that has taken its place.
    if (instance == this) instance = nullptr;
}

void ShooterInputController::OnEnable() {
    RegisterListener(*this, EventID::OnNoteHited, HitListener(this, &ShooterInputController::OnNoteHited),
                     DispatcherType::Normal);
}

void ShooterInputController::OnDisable() {
    if (EventDispatcher* bus = EventDispatcher::Existing())
        bus->RemoveListener(EventID::OnNoteHited, HitListener(this, &ShooterInputController::OnNoteHited));
}

void ShooterInputController::InitAiming() {
    TouchPos = kRestTouch;
    keysPosX.clear();
    // A missing button still adds an entry, at x 0, so that an index in keysPosX stays the lane
    // number. Fire skips the missing button itself.
    for (const auto& button : keysInputHandlers) keysPosX.push_back(button ? button->transform().position().x : 0.0f);
    if (!bottomCharController && Song::instance) bottomCharController = Song::instance->mainAnimController;
}

void ShooterInputController::Update() {
    if (GameStateManager::CurrentState() != GameState::Play) return;
    // The order matters: the drag and the keys set TouchPos and the aim, Face compares that
    // TouchPos with the last turn, and Fire comes last so that lanes are judged under this frame's
    // aim.
    Drag();
    AimWithKeys();
    Face();
    Fire();
}

void ShooterInputController::Drag() {
    const Pointer pointer = PrimaryPointer();
    if (pointer.pressed) {
        TouchPos = WorldPoint(pointer.screen);
        // A press above the limit leaves isOnFingerDown unset, so moving that finger down
        // afterwards does not begin a drag.
        if (TouchPos.y <= kDragMaxHeight) {
            isOnFingerDown = true;
            startTouchPosition = TouchPos;
            SetAimX(TouchPos.x);
        }
    }
    if (pointer.held) {
        TouchPos = WorldPoint(pointer.screen);
        if (TouchPos.y <= kDragMaxHeight && isOnFingerDown) {
            currtouchPosition = TouchPos;
            // The distance from the press point is scaled, not the position: a press at x 2
            // dragged to x 4 with a ratio of 1.5 puts the aim at 2 + 2 * 1.5 = 5.
            SetAimX(startTouchPosition.x + (TouchPos.x - startTouchPosition.x) * scaleDragRatio);
        }
    }
    if (pointer.released) isOnFingerDown = false;
}

// The desktop's keys have no drag: a lane key jumps the aim, and the finger with it, to its lane.
void ShooterInputController::AimWithKeys() {
    // keysPosX is empty until InitAiming has run, so before that no lane key and no firing takes
    // effect.
    const std::size_t lanes = std::min({keysPosX.size(), keybinds.primary4K.size(), keybinds.secondary4K.size()});
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        if (!engine::Input::GetKeyDown(keybinds.primary4K[lane]) && !engine::Input::GetKeyDown(keybinds.secondary4K[lane]))
            continue;
        TouchPos.x = keysPosX[lane];
        // The loop does not stop at the first key: when two lane keys go down in one frame, the
        // higher lane wins.
        SetAimX(keysPosX[lane]);
    }
}

void ShooterInputController::Face() {
    // lastTouch changes only when a turn is made, so small moves add up: at 0.04 units a frame the
    // third frame reaches 0.12 and turns the character.
    if (std::fabs(TouchPos.x - lastTouch.x) < kTurnDistance) return;
    if (SpinAnimController* character = bottomCharController.get()) character->FlipDirection(TouchPos.x > lastTouch.x);
    lastTouch = TouchPos;
}

void ShooterInputController::Fire() {
    const engine::Transform* aim = aimingTF.get();
    if (!aim) return;
    const float aimX = aim->position().x;
    const std::size_t lanes = std::min(keysPosX.size(), keysInputHandlers.size());
    for (std::size_t i = 0; i < lanes; ++i) {
        // Each lane is tested on its own, so an aim between two close lanes can fire both. A
        // distance equal to the offset still counts.
        if (std::fabs(keysPosX[i] - aimX) > keySellectOffset) continue;
        if (ButtonKeyInputHandler* button = keysInputHandlers[i].get()) button->OnShooterAiming();
    }
}

void ShooterInputController::SetAimX(float x) {
    engine::Transform* aim = aimingTF.get();
    if (!aim) return;
    const engine::Vector3 at = aim->position();
    // The aim keeps its height, and its depth is set to 0 whatever it was before.
    aim->SetPosition({x, at.y, 0.0f});
}

engine::Vector3 ShooterInputController::WorldPoint(engine::Vector2 screen) const {
    const engine::Camera* camera = ingameCamera ? ingameCamera.get() : engine::Camera::main();
    // With no camera the last point is returned, which reads as a finger that has not moved.
    if (!camera) return TouchPos;
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

void ShooterInputController::OnNoteHited(const std::any&) {
    if (engine::Transform* aim = aimingTF.get()) UIAnimation::DoScale(aim, kHitPulseScale, kHitPulseSeconds, 0.0f, true);
}

}  // namespace game
