// The battle camera: zooms for the count-down, glides to the singer whose notes come, shakes at combo check-points.
#pragma once

// Scene wiring: mainCamera; playerTargetPos, enemyTargetPos, modPlayerTarget, modEnemyTarget.

#include <any>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/Camera.h"
#include "game/flow/GameState.h"
#include "game/gameplay/ICameraShake.h"

namespace game {

// Positions are the camera's local ones. A camera that fits an area to the screen (CameraFit)
// is zoomed through that area, so narrow screens still see the whole of it.
class CameraIngameController : public engine::Component, public ICameraShake {
public:
    enum class eCameraFocusTarget : std::int32_t { None = 0, Player = 1, Enemy = 2 };

    // Within this many seconds of the last focus request the camera stays on the player.
    static constexpr double kPlayerHoldSeconds = 0.25;

    engine::ObjectRef<engine::Camera> mainCamera;  // scene
    engine::Vector3 cameraInitialPosition;
    float shakeManitude = 0.05f;
    float shakeDuration = 0.5f;
    float shakeRate = 0.01f;
    engine::Vector3 playerTargetPos;  // scene
    engine::Vector3 enemyTargetPos;   // scene
    engine::Vector3 modPlayerTarget;  // scene
    engine::Vector3 modEnemyTarget;   // scene
    float movingDuration = 0.5f;
    float zoomOutTime = 0.5f;
    float zoomInTime = 1.0f;
    float orthoSize = 8.0f;
    float orthoSizeMin = 6.0f;
    float orthoSizeMax = 10.0f;
    bool isMoving = false;
    bool isShaking = false;
    double lastStartMovingTime = 0.0;
    eCameraFocusTarget currCameraFocusTarget = eCameraFocusTarget::None;
    bool cameraConfigMoving = false;

    void DOMoveCamera(eCameraFocusTarget target);
    void DoShakeCamera() override;

    // The size the camera is framed at: the half height of the area it fits, else its own.
    static float FramedSize(const engine::Camera& camera);
    static void SetFramedSize(engine::Camera& camera, float size);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnStateChanged(GameState current, GameState last, const std::any& data);
    void OnPlayerNoteNoticeEarly(const std::any& payload);
    void OnEnemyNoteNoticeEarly(const std::any& payload);
    void OnSongPlayEndingNotice(const std::any& payload);
    void ZoomTo(float size, float duration, bool linear);
    engine::Vector3 FocusPosition(eCameraFocusTarget target) const;
    engine::Routine DoMove(engine::Vector3 target, float duration);
    engine::Routine DoShake();
    void ShakeStep();
    void StopShake();

    engine::Coroutine moveRoutine_;
    engine::Coroutine shakeRoutine_;
};

}  // namespace game
