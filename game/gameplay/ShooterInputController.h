// The shooter mode's aiming: a drag along the bottom moves the aim, and the lanes under it fire every frame.
#pragma once

// Scene wiring: ingameCamera (the main camera when unset), keysInputHandlers (the four lane
// buttons, Left to Right), keySellectOffset, aimingTF, and bottomCharController (optional:
// without it the conductor's player character is taken when the aim is reset, since that one
// is only made when the song is prepared).

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/Camera.h"
#include "game/gameplay/ButtonKeyInputHandler.h"
#include "game/gameplay/SavedKeybinds.h"
#include "game/gameplay/SpinAnimController.h"

namespace game {

// Only in Play. The primary pointer (the mouse button, else the first finger) begins a drag when
// it goes down at world height 9 or below; the aim follows its x while it is held; a move of 0.1
// units or more turns the bottom character. A lane key puts the aim over its lane, as a finger
// moved there would. Every lane within keySellectOffset of the aim is judged as a first touch in
// every frame, finger or not.
class ShooterInputController : public engine::Component {
public:
    // Pointers above this world height do not aim.
    static constexpr float kDragMaxHeight = 9.0f;
    // A smaller move of the finger does not turn the character.
    static constexpr float kTurnDistance = 0.1f;
    // Where the finger is taken to be when the aim is reset.
    static constexpr engine::Vector3 kRestTouch{0.0f, 4.45f, 0.0f};

    // Set when the component is created, cleared when it is destroyed.
    static inline ShooterInputController* instance = nullptr;
    // Whether a drag is in progress.
    static bool IsOnFingerDown();

    engine::ObjectRef<engine::Camera> ingameCamera;                       // scene
    std::vector<engine::ObjectRef<ButtonKeyInputHandler>> keysInputHandlers;  // scene
    float keySellectOffset = 0.0f;                                        // scene
    engine::ObjectRef<engine::Transform> aimingTF;                        // scene
    engine::ObjectRef<SpinAnimController> bottomCharController;           // scene, optional
    float scaleDragRatio = 1.0f;
    std::vector<float> keysPosX;
    engine::Vector3 TouchPos;
    engine::Vector3 lastTouch;
    engine::Vector3 startTouchPosition;
    engine::Vector3 currtouchPosition;
    bool isOnFingerDown = false;
    SavedKeybinds keybinds;

    // TouchPos back at rest and the lane buttons' x read again.
    void InitAiming();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Drag();
    void AimWithKeys();
    void Face();
    void Fire();
    void SetAimX(float x);
    engine::Vector3 WorldPoint(engine::Vector2 screen) const;
    void OnNoteHited(const std::any& data);
};

}  // namespace game
