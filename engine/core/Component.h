// Base of every behaviour attached to a game object, with the engine's lifecycle hooks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class CloneMap;
class Transform;

// Hooks run on the main thread in the order written down in Application.h. An exception
// escaping a hook is logged as an error ("[Component] ...") and the frame goes on.
// Construct a component with AddComponent; the constructor runs before it belongs to an
// object, so anything that needs gameObject() goes in Awake.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    const std::string& name() const { return owner_->name(); }
    bool CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

    bool enabled() const { return enabled_; }
    // Runs OnEnable / OnDisable when the object is active. Routines keep running while a
    // component is merely disabled; they stop when its object is deactivated or destroyed.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const {
        return owner_->GetComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return owner_->GetComponents<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return owner_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return owner_->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return owner_->GetComponentInParent<T>();
    }

    // Runs the routine at once up to its first wait; it then resumes from the frame loop.
    // On an inactive object it is refused with an error and an empty handle comes back.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    Component() = default;
    // Copies only what the base owns that a copy keeps (enabled); the rest is fresh state.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { static_cast<void>(paused); }
    virtual void OnApplicationFocus(bool focused) { static_cast<void>(focused); }
    virtual void OnApplicationQuit() {}
    // Called on a copy made by Instantiate before any of its hooks: repoint references that led
    // into the original's hierarchy (map.Remap(field)).
    virtual void RemapReferences(const CloneMap& map) { static_cast<void>(map); }

private:
    friend class Object;
    friend class GameObject;
    friend class Application;
    friend class RoutineScheduler;
    friend class ComponentRegistry;

    enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy, Quit };
    void Run(Hook hook);
    void RunPause(bool paused);
    void RunFocus(bool focused);
    // Brings Awake / OnEnable / OnDisable in line with the object's activity and `enabled`.
    void Refresh();
    void StopRoutinesIfInactive();

    GameObject* owner_ = nullptr;
    GameObject::Cloner cloner_ = nullptr;
    std::size_t registryIndex_ = 0;
    int routineCount_ = 0;
    bool registered_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool destroyHooked_ = false;
    bool destroyQueued_ = false;
};

template <class T>
    requires std::derived_from<T, Component>
T& Object::Instantiate(const T& original, Transform* parent, bool instantiateInWorldSpace) {
    return static_cast<T&>(InstantiateComponent(original, parent, instantiateInWorldSpace));
}

template <class T>
    requires std::derived_from<T, Component>
T& Object::Instantiate(const T& original, Vector3 position, float rotation, Transform* parent) {
    return static_cast<T&>(InstantiateComponent(original, position, rotation, parent));
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (Component* c : AllComponents())
        if (T* found = dynamic_cast<T*>(c); found && (includeInactive || c->gameObject().activeInHierarchy()))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Component* c : AllComponents())
        if (T* t = dynamic_cast<T*>(c); t && (includeInactive || c->gameObject().activeInHierarchy()))
            found.push_back(t);
    return found;
}

}  // namespace engine
