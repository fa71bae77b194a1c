// The battle camera and its controller, wired as a scene file would hold them.
#include "game/scenes/BattleCamera.h"

#include "engine/core/GameObject.h"
#include "game/scenes/StageBuilder.h"

namespace game {

CameraIngameController& BattleCamera::Build(engine::Scene& scene) {
    engine::Camera& camera = StageBuilder::BuildCamera(scene);
    engine::GameObject& object = camera.gameObject();
    // Wired before it wakes, as a scene file's references are: enabling reads the camera's size.
    object.SetActive(false);
    auto& controller = object.AddComponent<CameraIngameController>();
    controller.mainCamera.Reset(&camera);
    controller.playerTargetPos = kPlayerTarget;
    controller.enemyTargetPos = kEnemyTarget;
    controller.modPlayerTarget = kModPlayerTarget;
    controller.modEnemyTarget = kModEnemyTarget;
    object.SetActive(true);
    return controller;
}

}  // namespace game
