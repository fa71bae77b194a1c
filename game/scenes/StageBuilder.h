// The stage every scene with singers stands on: the camera, the backdrop and the speakers.
#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/Sprite.h"
#include "game/scenes/BattleArt.h"

namespace game {

class StageBuilder {
public:
    // Drawing order of the stage's layers, back to front.
    static constexpr int kBackdropOrder = -100;
    static constexpr int kPropsOrder = -60;

    // The main camera, framed for the battle's portrait layout: "Main Camera" at the local origin
    // of "Camera Rig", which stands where the stage is framed, so moves are offsets from there.
    static engine::Camera& BuildCamera(engine::Scene& scene);
    // "Stage" with the backdrop (the picture `background`, "backgrounds/starlight" when empty)
    // and the speakers; the backdrop, which a song may shift.
    static engine::Transform& BuildStage(engine::Scene& scene, BattleArt& art, const std::string& background);

    static engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::optional<engine::Sprite>& sprite, int order);
};

}  // namespace game
