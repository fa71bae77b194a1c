// One loaded scene: its name, build index and the objects it owns.
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(Key, std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Objects normally leave through the scene manager with their hooks; whatever remains goes quietly.
Scene::~Scene() {
    roots_.clear();
    objects_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* t : roots_) roots.push_back(&t->gameObject());
    return roots;
}

GameObject& Scene::CreateGameObject(std::string name) {
    return Adopt(std::make_unique<GameObject>(GameObject::Key{}, std::move(name), *this));
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject& adopted = *object;
    objects_.emplace(&adopted, std::move(object));
    roots_.push_back(&adopted.transform());
    adopted.RefreshActivity();
    return adopted;
}

std::unique_ptr<GameObject> Scene::Release(const GameObject& object) {
    auto it = objects_.find(&object);
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(it->second);
    objects_.erase(it);
    return released;
}

}  // namespace engine
