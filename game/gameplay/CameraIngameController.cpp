// Zoom, focus glide and check-point shake of the battle camera.
#include "game/gameplay/CameraIngameController.h"

#include <algorithm>
#include <random>

#include "engine/core/CloneMap.h"
#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/graphics/CameraFit.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Ease.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/GameConfigs.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "game/ui/Tweens.h"

namespace game {

namespace {

// Drives the battle camera's zoom, focus and shake. Note notices pick a focus target and
// DOMoveCamera glides there if the moving option is on, while game state changes set or tween the
// framed size. Glide and shake both write the camera's local position, so isMoving and isShaking
// keep them apart: a shake is refused during a glide, and a new glide ends a running shake. Sizes
// pass through FramedSize and SetFramedSize, so that a CameraFit, where present, stays in charge.
float Random01() {
    static std::minstd_rand random{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
}

}  // namespace

// Size means half the framed height, as for an orthographic camera: a fit 10 high gives 5. Without
// a fit of positive height the camera's own size is used.
float CameraIngameController::FramedSize(const engine::Camera& camera) {
    const auto* fit = camera.GetComponent<engine::CameraFit>();
    return fit && fit->height > 0.0f ? fit->height * 0.5f : camera.orthographicSize();
}

void CameraIngameController::SetFramedSize(engine::Camera& camera, float size) {
    auto* fit = camera.GetComponent<engine::CameraFit>();
    if (!fit || !(fit->height > 0.0f)) {
        camera.SetOrthographicSize(size);
        return;
    }
    // The area keeps its shape; the fit turns it into the camera's size before the frame is drawn.
    fit->width *= 2.0f * size / fit->height;
    // Set after the width, whose scale needs the old height. A 16 by 10 fit given size 4 becomes
    // 12.8 by 8, still 1.6 to 1.
    fit->height = 2.0f * size;
}

void CameraIngameController::OnEnable() {
    // The size framed at this moment becomes the one DOMoveCamera zooms back to, so it is taken
    // again on each enabling.
    if (mainCamera) orthoSize = FramedSize(*mainCamera);
    // Read once per enabling; a change of the option during play has no effect until the next one.
    // A missing preference counts as off.
    cameraConfigMoving = engine::Preferences::GetInt(GameConfigs::cameraMovingConfig, 0) == 1;
    GameStateManager::OnStateChanged.Add(StateDelegate::Bind(this, &CameraIngameController::OnStateChanged));
    RegisterListener(*this, EventID::OnPlayerNoteNoticeEarly, EventCallback::Bind(this, &CameraIngameController::OnPlayerNoteNoticeEarly));
    RegisterListener(*this, EventID::OnEnemyNoteNoticeEarly, EventCallback::Bind(this, &CameraIngameController::OnEnemyNoteNoticeEarly));
    RegisterListener(*this, EventID::OnSongPlayEndingNotice, EventCallback::Bind(this, &CameraIngameController::OnSongPlayEndingNotice));
}

void CameraIngameController::Start() {
    if (mainCamera) cameraInitialPosition = mainCamera->transform().localPosition();
    currCameraFocusTarget = eCameraFocusTarget::None;
}

void CameraIngameController::OnDisable() {
    GameStateManager::OnStateChanged.Remove(StateDelegate::Bind(this, &CameraIngameController::OnStateChanged));
    if (EventDispatcher* bus = EventDispatcher::Existing()) {
        bus->RemoveListener(EventID::OnPlayerNoteNoticeEarly, EventCallback::Bind(this, &CameraIngameController::OnPlayerNoteNoticeEarly));
        bus->RemoveListener(EventID::OnEnemyNoteNoticeEarly, EventCallback::Bind(this, &CameraIngameController::OnEnemyNoteNoticeEarly));
        bus->RemoveListener(EventID::OnSongPlayEndingNotice, EventCallback::Bind(this, &CameraIngameController::OnSongPlayEndingNotice));
    }
    if (mainCamera) Tweens::Kill(mainCamera.get());
    // The routines stop with the object; a shake or glide cut short must not leave its flags up.
    isMoving = false;
    isShaking = false;
}

void CameraIngameController::RemapReferences(const engine::CloneMap& map) { map.Remap(mainCamera); }

void CameraIngameController::OnStateChanged(GameState current, GameState last, const std::any&) {
    if (!mainCamera) return;
    if (current == GameState::Ready) {
        SetFramedSize(*mainCamera, orthoSizeMin);
    } else if (current == GameState::Play && last == GameState::Ready) {
        // Only the step from Ready to Play zooms out, so coming back to Play from another state
        // leaves the size alone. Any older zoom is killed first, or two tweens would write the
        // size together.
        Tweens::Kill(mainCamera.get());
        ZoomTo(orthoSizeMax, zoomOutTime, false);
    }
}

void CameraIngameController::OnPlayerNoteNoticeEarly(const std::any&) { DOMoveCamera(eCameraFocusTarget::Player); }

void CameraIngameController::OnEnemyNoteNoticeEarly(const std::any&) {
    if (Song::instance && Song::instance->isTutorialSong) return;
    DOMoveCamera(eCameraFocusTarget::Enemy);
}

void CameraIngameController::OnSongPlayEndingNotice(const std::any&) { DOMoveCamera(eCameraFocusTarget::None); }

void CameraIngameController::ZoomTo(float size, float duration, bool linear) {
    // The lambdas hold a copy of the reference instead of this, so the tween does not depend on
    // the controller and stops writing when the camera is gone.
    const engine::ObjectRef<engine::Camera> camera = mainCamera;
    engine::Tween tween = Tweens::Manager().To(
        [camera] { return camera ? FramedSize(*camera) : 0.0f; },
        [camera](float value) {
            if (camera) SetFramedSize(*camera, value);
        },
        size, duration);
    // Tweens::Kill finds the zoom by this target; without it OnDisable and DOMoveCamera could not
    // stop it.
    tween.SetTarget(camera.get());
    if (linear) tween.SetEase(engine::Ease::Linear);
}

engine::Vector3 CameraIngameController::FocusPosition(eCameraFocusTarget target) const {
    const bool modified = DataManager::isPlayingMod;
    switch (target) {
        case eCameraFocusTarget::Player:
            return modified ? modPlayerTarget : playerTargetPos;
        case eCameraFocusTarget::Enemy:
            return modified ? modEnemyTarget : enemyTargetPos;
        case eCameraFocusTarget::None:
            break;
    }
    return engine::Vector3::zero();
}

void CameraIngameController::DOMoveCamera(eCameraFocusTarget target) {
    if (!cameraConfigMoving || !mainCamera) return;
    Tweens::Kill(mainCamera.get());
    if (FramedSize(*mainCamera) > orthoSize && !DataManager::isPlayingMod) ZoomTo(orthoSize, zoomInTime, true);
    const double now = engine::Time::time();
    // A repeated target starts no new glide but renews the time, so a run of player notices keeps
    // extending the hold tested below.
    if (target == currCameraFocusTarget) {
        lastStartMovingTime = now;
        return;
    }
    // The hold protects only the player's focus; leaving the enemy is immediate. A request refused
    // here is dropped, not queued, so the camera stays until another notice arrives.
    if (now - lastStartMovingTime < kPlayerHoldSeconds && currCameraFocusTarget == eCameraFocusTarget::Player) return;
    // The shake is cut without StopShake, which would make the camera jump. Its leftover offset
    // disappears because the glide ends exactly on its target.
    if (isShaking) {
        StopCoroutine(shakeRoutine_);
        isShaking = false;
    }
    currCameraFocusTarget = target;
    lastStartMovingTime = now;
    // An unfinished glide must end before the next starts, or both would pull the camera towards
    // different targets.
    StopCoroutine(moveRoutine_);
    const float duration = target == eCameraFocusTarget::None ? movingDuration * 0.5f : movingDuration;
    moveRoutine_ = StartCoroutine(DoMove(FocusPosition(target), duration));
}

engine::Routine CameraIngameController::DoMove(engine::Vector3 target, float duration) {
    isMoving = true;
    // Each step starts from where the camera is, so the glide slows as it arrives.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        if (!mainCamera) break;
        engine::Transform& camera = mainCamera->transform();
        const engine::Vector3 from = camera.localPosition();
        // The share applies to the remaining distance. With duration 1, frames of 0.1 and 10 units
        // to go, the first steps move 0, then 1 (9 left), then 1.8 (7.2 left).
        camera.SetLocalPosition(from + (target - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::Wait::NextFrame();
    }
    // The loop leaves before the share reaches 1, so this closes the last gap. With a duration of
    // 0 the loop is skipped and the camera jumps straight to the target.
    if (mainCamera) mainCamera->transform().SetLocalPosition(target);
    isMoving = false;
}

void CameraIngameController::DoShakeCamera() {
    if (isShaking || isMoving || !mainCamera) return;
    shakeRoutine_ = StartCoroutine(DoShake());
}

// Jolts at once, then after each shakeRate until the end time has passed. With duration 0.5 and
// rate 0.2 the jolts fall at about 0, 0.2 and 0.4, and the camera is put back at about 0.6.
engine::Routine CameraIngameController::DoShake() {
    const double end = engine::Time::time() + shakeDuration;
    ShakeStep();
    while (true) {
        co_await engine::Wait::Seconds(shakeRate);
        if (engine::Time::time() >= end) break;
        ShakeStep();
    }
    StopShake();
}

void CameraIngameController::ShakeStep() {
    isShaking = true;
    if (!mainCamera) return;
    engine::Transform& camera = mainCamera->transform();
    // Random01 less 0.5 centres the jolt: a shakeManitude of 0.2 moves each axis by -0.1 to 0.1.
    // Jolts add to the current position and so can drift, which is why StopShake sets an absolute
    // position.
    const float dx = shakeManitude * (Random01() - 0.5f);
    const float dy = shakeManitude * (Random01() - 0.5f);
    camera.SetLocalPosition(camera.localPosition() + engine::Vector3{dx, dy, 0.0f});
}

void CameraIngameController::StopShake() {
    // Back where the current focus frames the stage, modified songs' framing included.
    const engine::Vector3 rest = currCameraFocusTarget == eCameraFocusTarget::None ? cameraInitialPosition : FocusPosition(currCameraFocusTarget);
    if (mainCamera) mainCamera->transform().SetLocalPosition(rest);
    isShaking = false;
}

}  // namespace game
