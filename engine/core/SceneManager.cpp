// Named scene builders, and loading, unloading and activating the scenes they build.
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Built up in steps: g++ 12 at -O3 warns falsely (-Wrestrict) on "#" + std::to_string(n).
std::string IndexLabel(int buildIndex) {
    // Index 3 gives "#3", which stands in for the name when a load by index is refused.
    std::string label(1, '#');
    label += std::to_string(buildIndex);
    return label;
}

}  // namespace

// Does not call DestroyAll; whatever is still held is simply freed with the members.
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::current() { return Application::Require().sceneManager(); }

// Replacing a builder keeps its index: registering Menu, Game and Menu again leaves Menu at 0 and
// a count of 2. Builders are looked up when a load is carried out, so a load already queued uses
// the replacement.
void SceneManager::RegisterScene(std::string name, Builder builder) {
    const int existing = IndexOf(name);
    if (existing >= 0) {
        builders_[static_cast<std::size_t>(existing)].builder = std::move(builder);
        return;
    }
    builders_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < builders_.size(); ++i)
        if (builders_[i].name == name) return static_cast<int>(i);
    // QueueLoad refuses -1 as out of range, so an unknown name needs no check of its own in the
    // callers.
    return -1;
}

// The load calls by name and by index all end here; nameForError is used only in the message. With
// two scenes registered, indices 0 and 1 are accepted.
std::shared_ptr<AsyncOperation> SceneManager::QueueLoad(int buildIndex, LoadSceneMode mode,
                                                        std::string_view nameForError) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("[SceneManager] Scene '" + std::string(nameForError) +
                   "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    Request request;
    // Shared by the queue and the caller, so a caller may drop it, as LoadScene does, and the load
    // still goes ahead.
    request.operation = std::make_shared<AsyncOperation>();
    request.buildIndex = buildIndex;
    request.mode = mode;
    requests_.push_back(request);
    return request.operation;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { QueueLoad(IndexOf(name), mode, name); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    QueueLoad(buildIndex, mode, IndexLabel(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return QueueLoad(IndexOf(name), mode, name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return QueueLoad(buildIndex, mode, IndexLabel(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    // The persistent scene is not in scenes_, so it is refused here as well.
    const bool loaded = std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (!loaded || scene.unloadQueued_) {
        Log::Warning("[SceneManager] Scene '" + scene.name() + "' is not loaded and cannot be unloaded");
        return nullptr;
    }
    if (scenes_.size() < 2) {
        Log::Warning("[SceneManager] Unloading the last loaded scene '" + scene.name() + "' is not supported");
        return nullptr;
    }
    // Stays set until the scene is destroyed, so a second request for it is refused.
    scene.unloadQueued_ = true;
    Request request;
    request.operation = std::make_shared<AsyncOperation>();
    request.load = false;
    // Held as a reference that can go empty, because a single load queued earlier may destroy the
    // scene first.
    request.target = scene;
    requests_.push_back(request);
    return request.operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Warning("[SceneManager] Scene '" + std::string(name) + "' is not loaded and cannot be unloaded");
        return nullptr;
    }
    return UnloadSceneAsync(*scene);
}

Scene& SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount())
        throw std::out_of_range("[SceneManager] scene index " + std::to_string(index) + " out of range");
    return *scenes_[static_cast<std::size_t>(index)];
}

// If several loaded scenes share a name, the one loaded first is returned. The persistent scene is
// not searched.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// Passing -1 finds the first loaded scene that has no registered builder, such as "Untitled".
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : scenes_)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

// A scene still being built or being unloaded is refused, since isLoaded is false at both times.
bool SceneManager::SetActiveScene(Scene& scene) {
    for (const auto& s : scenes_)
        if (s.get() == &scene && scene.isLoaded()) {
            active_ = &scene;
            return true;
        }
    return false;
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    if (object.transform().parent()) {
        Log::Warning("[SceneManager] Only root objects can move to another scene: '" + object.name() + "'");
        return;
    }
    // Moving to its own scene changes nothing, so the object keeps its place among the roots.
    if (&object.scene() == &scene) return;
    object.DetachFromHierarchy();
    object.MoveToScene(scene);
    scene.roots_.push_back(&object.transform());
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Log::Warning("[SceneManager] DontDestroyOnLoad only works for root objects: '" + object.name() + "'");
        return;
    }
    // Made on first use, after the root check, so a refused call does not create it. It is kept
    // apart from scenes_, which is why a single load leaves it and its objects alone. With no
    // builder to run, it counts as loaded at once.
    if (!persistent_) {
        persistent_ = std::make_unique<Scene>(Scene::Key{}, "DontDestroyOnLoad", -1);
        persistent_->isLoaded_ = true;
    }
    MoveGameObjectToScene(object, *persistent_);
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> all;
    for (const auto& s : scenes_) all.push_back(s.get());
    if (persistent_) all.push_back(persistent_.get());
    return all;
}

Scene& SceneManager::SceneForNewObjects() {
    if (active_) return *active_;
    if (!scenes_.empty()) return *scenes_.front();
    // The scene made here joins scenes_, so it counts in sceneCount and a later single load
    // unloads it.
    scenes_.push_back(std::make_unique<Scene>(Scene::Key{}, "Untitled", -1));
    active_ = scenes_.back().get();
    active_->isLoaded_ = true;
    return *active_;
}

void SceneManager::ProcessLoading() {
    // Requests made while this step runs (by builders or subscribers) wait for the next frame.
    std::size_t remaining = requests_.size();
    // With two requests queued, a third added by the first one's callbacks stays for the next
    // frame. The empty check covers a queue that shrinks meanwhile, as DestroyAll clears it.
    while (remaining > 0 && !requests_.empty()) {
        Request& front = requests_.front();
        if (front.load) {
            front.operation->progress_ = std::max(front.operation->progress_, 0.9f);
            // Leaving the request at the front holds back those behind it, which keeps the order
            // of requests.
            if (!front.operation->allowSceneActivation()) break;
        }
        // Taken off the queue before any builder, hook or subscriber runs, so whatever they do to
        // the queue cannot disturb or repeat this request.
        const Request request = std::move(front);
        requests_.pop_front();
        --remaining;
        if (request.load) {
            CarryOutLoad(request);
        } else if (Scene* scene = request.target.get()) {
            UnloadNow(*scene);
        }
        // Also completes an unload whose scene was already gone, so its caller is not left
        // waiting.
        request.operation->Complete();
    }
}

void SceneManager::CarryOutLoad(const Request& request) {
    // A copy, because the builder may itself register scenes, which can move builders_ or replace
    // the very function being run. The index checked when queuing still holds, as builders_ never
    // shrinks.
    const Registration registration = builders_[static_cast<std::size_t>(request.buildIndex)];
    if (request.mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) UnloadNow(*scenes_.front());
    }
    // The scene is stored and, for a single load, made active before its builder runs, so objects
    // the builder makes without naming a scene land in it. In an additive load they go to the
    // scene that is already active.
    scenes_.push_back(std::make_unique<Scene>(Scene::Key{}, registration.name, request.buildIndex));
    Scene& scene = *scenes_.back();
    if (request.mode == LoadSceneMode::Single || !active_) active_ = &scene;
    try {
        if (registration.builder) registration.builder(scene);
    } catch (...) {
        Log::Error("[SceneManager] Building scene '" + scene.name() +
                   "' failed: " + ExceptionText(std::current_exception()));
    }
    // Reached even when the builder threw: the scene keeps the objects made so far and is
    // announced as loaded. Setting this before the subscribers run lets them make the scene
    // active.
    scene.isLoaded_ = true;
    try {
        sceneLoaded.Invoke(scene, request.mode);
    } catch (...) {
        Log::Error("[SceneManager] A sceneLoaded subscriber failed: " + ExceptionText(std::current_exception()));
    }
}

void SceneManager::DestroyObjects(Scene& scene) {
    // Hooks may create objects in the scene as it goes; keep going until it is empty.
    bool progressed = true;
    while (!scene.roots_.empty() && progressed) {
        progressed = false;
        // Destroying one root can destroy, move or add others, so the pass works from references
        // that go empty rather than from roots_ itself. A root that a hook has moved to another
        // scene is spared.
        std::vector<ObjectRef<GameObject>> roots;
        for (GameObject* root : scene.GetRootGameObjects()) roots.emplace_back(root);
        for (const auto& root : roots) {
            GameObject* object = root.get();
            // One already being torn down further up the stack finishes there.
            if (!object || &object->scene() != &scene || object->tornDown_) continue;
            Object::DestroyImmediate(*object);
            // If only roots already being torn down remain, a pass destroys nothing and the loop
            // ends instead of spinning.
            progressed = true;
        }
    }
}

void SceneManager::UnloadNow(Scene& scene) {
    // Cleared first, so hooks run by the teardown cannot make this scene active again.
    scene.isLoaded_ = false;
    DestroyObjects(scene);
    // Looked up only after the teardown, whose hooks may have changed scenes_.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    // Keeps the scene alive for the subscribers, who already see it gone from the list; it is
    // freed on return.
    std::unique_ptr<Scene> unloaded = std::move(*it);
    scenes_.erase(it);
    // The longest-loaded remaining scene takes over: with A and B loaded and A active, unloading A
    // activates B.
    if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    try {
        sceneUnloaded.Invoke(*unloaded);
    } catch (...) {
        Log::Error("[SceneManager] A sceneUnloaded subscriber failed: " + ExceptionText(std::current_exception()));
    }
}

void SceneManager::DestroyAll() {
    // A late OnDestroy may create objects in a scene already emptied; go round until all are.
    bool left = true;
    while (left) {
        for (Scene* scene : AllScenes()) {
            scene->isLoaded_ = false;
            DestroyObjects(*scene);
        }
        left = false;
        // Roots already marked as torn down are finishing further up the stack; counting them
        // would keep this loop going for ever.
        for (Scene* scene : AllScenes())
            for (GameObject* root : scene->GetRootGameObjects()) left = left || !root->tornDown_;
    }
    active_ = nullptr;
    scenes_.clear();
    persistent_.reset();
    // Requests still queued are dropped without completing their operations.
    requests_.clear();
}

}  // namespace engine
