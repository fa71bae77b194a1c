// One loaded scene: its name, build index and the objects it owns.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectSet.h"

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    // Only the scene manager makes scenes.
    class Key {
        friend class SceneManager;
        Key() = default;
    };

    Scene(Key, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Position in registration order; -1 for scenes not made from a registered builder.
    int buildIndex() const { return buildIndex_; }
    // False while its builder runs and once it is being unloaded.
    bool isLoaded() const { return isLoaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::size_t objectCount() const { return objects_.size(); }
    // A new active root object in this scene.
    GameObject& CreateGameObject(std::string name = "New Game Object");
    std::weak_ptr<const void> aliveToken() const { return alive_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(const GameObject& object);

    std::string name_;
    int buildIndex_;
    bool isLoaded_ = false;
    bool unloadQueued_ = false;
    ObjectSet<Transform*> roots_;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace engine
