// Base of game objects and components: identity, liveness, and the Destroy/Instantiate/Find family.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

namespace engine {

class CloneMap;
class Component;
class GameObject;
class Transform;
struct Vector3;

// Objects live in their scene and die there; users hold references or ObjectRef handles, never owners.
class Object {
public:
    virtual ~Object() = default;

    int GetInstanceID() const { return id_; }
    // Expires when the object is freed; ObjectRef reads it.
    std::weak_ptr<const void> aliveToken() const { return alive_; }

    // Deferred to the destroy step at the end of the frame; the object works normally until then.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    // At once: for shutdown, tools and tests, never from a hook of the object being destroyed.
    static void DestroyImmediate(GameObject& object);
    static void DestroyImmediate(Component& component);

    // Deep copy of the object and its children, named "<name>(Clone)", in the active scene or under
    // `parent`. Each component is copied with its copy constructor (see Component::RemapReferences).
    static GameObject& Instantiate(const GameObject& original);
    // Local position, rotation and scale are kept relative to the new parent unless
    // instantiateInWorldSpace keeps the world values.
    static GameObject& Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace = false);
    // At a world position and z rotation (degrees).
    static GameObject& Instantiate(const GameObject& original, Vector3 position, float rotation,
                                   Transform* parent = nullptr);
    // Copies the component's whole object and returns the copy's matching component.
    template <class T>
        requires std::derived_from<T, Component>
    static T& Instantiate(const T& original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
    template <class T>
        requires std::derived_from<T, Component>
    static T& Instantiate(const T& original, Vector3 position, float rotation, Transform* parent = nullptr);

    // In creation order; by default only components on objects active in the hierarchy.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Moves a root object into the persistent scene, which single scene loads leave alone.
    static void DontDestroyOnLoad(GameObject& object);

protected:
    Object();
    // A copy is a new object: fresh id and liveness.
    Object(const Object&);
    Object& operator=(const Object&) = delete;

    static std::vector<Component*> AllComponents();
    static Component& InstantiateComponent(const Component& original, Transform* parent, bool instantiateInWorldSpace);
    static Component& InstantiateComponent(const Component& original, Vector3 position, float rotation,
                                           Transform* parent);

private:
    static GameObject& Spawn(const GameObject& original, Transform* parent, bool instantiateInWorldSpace,
                             CloneMap& map, const Vector3* position, const float* rotation);

    int id_;
    std::shared_ptr<const void> alive_;
};

}  // namespace engine
