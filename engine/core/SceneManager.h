// Named scene builders, and loading, unloading and activating the scenes they build.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/Delegate.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// Loads and unloads never happen inside the call that asks for them: they are queued and carried
// out in order in the scene loading step at the start of the next frame (a request made before
// the first frame is served by the first). A load asked for in frame N is done in frame N+1,
// unless activation is held: its progress then stays at 0.9 and it (and every request queued
// after it) waits until activation is allowed, finishing in the next loading step after that.
//
// Carrying out a load: a single load first unloads every loaded scene (the persistent
// "DontDestroyOnLoad" scene stays); the new scene is made active (an additive one only when no
// scene is active), its builder creates its objects (their Awake/OnEnable run as they are
// added), the scene is marked loaded, then sceneLoaded subscribers run, then the operation's
// completion callbacks. Unloading destroys the scene's objects (OnDisable, OnDestroy), then
// sceneUnloaded subscribers run.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager() = default;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // The current application's scene manager.
    static SceneManager& current();

    // The build index is the registration order. Registering a name again replaces its builder.
    void RegisterScene(std::string name, Builder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(builders_.size()); }

    // Unknown scenes are refused with an error (and a null operation).
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (with a warning) for a scene that is not loaded, already being unloaded, the
    // persistent scene, or the last loaded scene.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // Loaded scenes in load order; the persistent scene is not counted.
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // Throws std::out_of_range outside [0, sceneCount).
    Scene& GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetActiveScene() const { return active_; }
    // False for a scene that is not loaded.
    bool SetActiveScene(Scene& scene);
    // Root objects only.
    void MoveGameObjectToScene(GameObject& object, Scene& scene);
    void DontDestroyOnLoad(GameObject& object);
    Scene* persistentScene() const { return persistent_.get(); }
    // Loaded scenes then the persistent one.
    std::vector<Scene*> AllScenes() const;

    // Subscribe with a Delegate naming the owner, so the same pair can unsubscribe.
    SubscriberList<Scene&, LoadSceneMode> sceneLoaded;
    SubscriberList<Scene&> sceneUnloaded;

    // The scene loading step of the frame.
    void ProcessLoading();
    // Where objects made without a scene go: the active scene, made as "Untitled" when none is loaded.
    Scene& SceneForNewObjects();
    // Shutdown: every object of every scene, without notifications.
    void DestroyAll();

private:
    struct Registration {
        std::string name;
        Builder builder;
    };
    struct Request {
        std::shared_ptr<AsyncOperation> operation;
        bool load = true;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        ObjectRef<Scene> target;
    };

    int IndexOf(std::string_view name) const;
    std::shared_ptr<AsyncOperation> QueueLoad(int buildIndex, LoadSceneMode mode, std::string_view nameForError);
    void CarryOutLoad(const Request& request);
    void UnloadNow(Scene& scene);
    static void DestroyObjects(Scene& scene);

    std::vector<Registration> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::deque<Request> requests_;
};

}  // namespace engine
