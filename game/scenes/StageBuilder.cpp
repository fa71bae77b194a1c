// Building the stage shared by the battle and the menu backdrop.
#include "game/scenes/StageBuilder.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraFit.h"
#include "game/gameplay/UISpeaker.h"
#include "game/scenes/BattleScene.h"

namespace game {

engine::Camera& StageBuilder::BuildCamera(engine::Scene& scene) {
    engine::GameObject& rig = scene.CreateGameObject("Camera Rig");
    rig.transform().SetPosition({0.0f, BattleScene::kCameraY, -10.0f});
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera", rig.transform());
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(BattleScene::kCameraSize);
    // Phones taller than 9:16 see more stage above and below rather than lose the outer lanes.
    auto& fit = cameraObject.AddComponent<engine::CameraFit>();
    // The orthographic size is half the visible height, hence the doubling. A size of 8 would ask
    // for a frame 16 units tall and 9 wide.
    fit.height = 2.0f * BattleScene::kCameraSize;
    fit.width = fit.height * 9.0f / 16.0f;
    camera.SetBackgroundColor(engine::Color::FromBytes(12, 10, 30));
    return camera;
}

engine::Transform& StageBuilder::BuildStage(engine::Scene& scene, BattleArt& art, const std::string& background) {
    engine::GameObject& stage = scene.CreateGameObject("Stage");
    engine::GameObject& backdrop = engine::GameObject::Create("Backdrop", stage.transform());
    // At the camera rig's height, so the picture is centred in the view, and 40 units in front of
    // the camera, which stands at z -10. The speakers at z 25 are nearer.
    backdrop.transform().SetLocalPosition({0.0f, BattleScene::kCameraY, 30.0f});
    AddSprite(backdrop, art.Sprite(background.empty() ? "backgrounds/starlight" : background, {0.5f, 0.5f}, 96.0f),
              kBackdropOrder);
    engine::GameObject& speakers = engine::GameObject::Create("Speakers", stage.transform());
    speakers.transform().SetLocalPosition({0.0f, 8.4f, 25.0f});
    // The pivot is the bottom centre, so the height of 8.4 is where the speakers' base stands and
    // a taller picture grows upwards.
    AddSprite(speakers, art.Sprite("stage/speakers", {0.5f, 0.0f}, 100.0f), kPropsOrder);
    speakers.AddComponent<UISpeaker>();
    return backdrop.transform();
}

// The renderer is added even when `sprite` is empty, so callers always get one to hold on to;
// BuildGun hands it to the skeleton as the target to draw on.
engine::SpriteRenderer& StageBuilder::AddSprite(engine::GameObject& object, const std::optional<engine::Sprite>& sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

}  // namespace game
