// Adds and removes the play and menu backdrop scenes on top of the main scene.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

// A component of the main scene; a second one destroys itself when created. At most one
// scene sits on top of the main scene: loading another unloads it first, and a load asked
// for while one runs starts once that one has ended.
class SceneHelper : public engine::Component {
public:
    // callback(true) once the scene is loaded and active.
    using Callback = std::function<void(bool)>;

    // A breath before a load and after it, for the loading screen to be drawn and the scene to
    // settle; short, as a player choosing a song waits through both.
    static constexpr double kSettleSeconds = 0.05;
    static constexpr double kActivationLimitSeconds = 3.0;

    static inline SceneHelper* instance = nullptr;
    // True once the scene loaded last has finished its first frame; false while a load or
    // unload is under way.
    static inline bool isLoaded = false;

    // Runs LoadScene on the instance and waits for it; without one, callback(false).
    static engine::Routine DoLoadScene(std::string sceneName, Callback callback);
    engine::Routine LoadScene(std::string sceneName, Callback callback);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(engine::Scene& scene);
    engine::Routine MarkLoadedNextFrame();
    // The loading screen's step with no target, when there is a loading screen.
    static void AdvanceLoadingScreen();

    bool subscribed_ = false;
    // A load under way; the next one waits for it, so that two never stack their scenes.
    bool busy_ = false;
};

}  // namespace game
