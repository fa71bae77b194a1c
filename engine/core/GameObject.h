// A named object in a scene: active flag, transform, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class CloneMap;
class Component;
class Scene;

// Component hooks follow the engine rules game code is written against:
// - AddComponent on an object active in the hierarchy runs Awake, then OnEnable (when enabled),
//   before it returns; on an inactive object Awake waits until the object first becomes active.
// - Activation runs, object by object from the parent down, each component's Awake (once) and
//   OnEnable; deactivation runs OnDisable the same way and stops the routines of those objects.
// - Start runs once, at the start of the frame's update pass, before the first Update.
// - Destroy: at the end of the frame the whole hierarchy is deactivated (OnDisable, parent
//   first), then OnDestroy runs parent first on every component that had woken up.
class GameObject : public Object {
public:
    // Only scenes make objects.
    class Key {
        friend class Scene;
        Key() = default;
    };

    GameObject(Key, std::string name, Scene& scene);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // In the active scene; an "Untitled" scene is made when none is loaded.
    static GameObject& Create(std::string name = "New Game Object");
    // As a child of `parent` (identity local transform), in the parent's scene.
    static GameObject& Create(std::string name, Transform& parent);
    // The first object active in the hierarchy with this name, scenes in load order, parents
    // before children; a path "Root/Child" walks down from a root object.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components are copied by Instantiate through their copy constructor; a type without one
    // can be added but makes Instantiate of its object throw std::logic_error.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first from this object; objects inactive in the hierarchy are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent() const;
    std::vector<Component*> GetAllComponents() const;

    // Asked to be destroyed at the end of this frame.
    bool destroyQueued() const { return destroyQueued_; }

private:
    friend class Object;
    friend class Transform;
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Application;

    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    template <class T>
    static Cloner ClonerFor();

    void AttachComponent(std::unique_ptr<Component> component, Cloner cloner);
    // Recomputes activeInHierarchy below this object, then brings every component in line.
    void RefreshActivity();
    bool ComputeActive() const;
    void CollectSubtree(std::vector<GameObject*>& out);
    template <class Fn>
    void Visit(bool includeInactive, Fn&& fn) const;
    void MoveToScene(Scene& scene);
    void DetachFromHierarchy();
    static void Teardown(GameObject& root);
    static void RemoveComponentNow(Component& component);
    static GameObject& Clone(const GameObject& original, Transform* parent, CloneMap& map);
    static GameObject& CloneTree(const GameObject& original, Scene& scene, CloneMap& map);

    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // Set while Instantiate assembles a copy and while the object is torn down: counts as inactive.
    bool held_ = false;
    bool destroyQueued_ = false;
    bool tornDown_ = false;
};

template <class T>
GameObject::Cloner GameObject::ClonerFor() {
    if constexpr (std::is_copy_constructible_v<T>) {
        return [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    } else {
        return nullptr;
    }
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component), ClonerFor<T>());
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* found = dynamic_cast<T*>(c.get())) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <class Fn>
void GameObject::Visit(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!fn(*this)) return;
    for (const Transform* child : transform_.children_) child->gameObject().Visit(includeInactive, fn);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Visit(includeInactive, [&found](const GameObject& go) {
        if (!found) found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Visit(includeInactive, [&found](const GameObject& go) {
        for (T* t : go.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
