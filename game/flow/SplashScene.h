// The first scene's component: loads the main scene and makes it the active one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace game {

class SplashScene : public engine::Component {
public:
    int sceneIndex = 1;
    engine::LoadSceneMode loadMode = engine::LoadSceneMode::Single;

protected:
    void Awake() override;

private:
    engine::Routine DoLoad();
};

}  // namespace game
