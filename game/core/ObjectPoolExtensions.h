// The pool's operations called on a template component, returning the copy's component.
#pragma once

#include <vector>

#include "game/core/ObjectPool.h"

namespace game::ObjectPoolExtensions {

// Lets code that holds a component use the shared object pool without handling game objects
// itself. Each call passes the component's game object to ObjectPool::instance(), and Spawn and
// GetSpawned then look up T on the copies. No state is kept here, so these calls can be mixed with
// direct calls on the pool.
template <class T>
void CreatePool(T& prefab, int initialSize = 0) {
    ObjectPool::instance().CreatePool(&prefab.gameObject(), initialSize);
}

template <class T>
T& Spawn(T& prefab, engine::Transform* parent = nullptr, engine::Vector3 position = engine::Vector3::zero(),
         float rotation = 0) {
    engine::GameObject& copy = ObjectPool::instance().Spawn(prefab.gameObject(), parent, position, rotation);
    return *copy.template GetComponent<T>();
}

// Takes a copy that was handed out, not the template the other functions take.
template <class T>
void Recycle(T& obj) {
    ObjectPool::instance().Recycle(obj.gameObject());
}

template <class T>
void RecycleAll(T& prefab) {
    ObjectPool::instance().RecycleAll(prefab.gameObject());
}

template <class T>
int CountPooled(const T& prefab) {
    return ObjectPool::instance().CountPooled(prefab.gameObject());
}

template <class T>
int CountSpawned(const T& prefab) {
    return ObjectPool::instance().CountSpawned(prefab.gameObject());
}

template <class T>
std::vector<T*> GetSpawned(const T& prefab) {
    std::vector<engine::GameObject*> objects;
    std::vector<T*> components;
    // Copies on which no T is found are left out.
    for (engine::GameObject* obj : ObjectPool::instance().GetSpawned(prefab.gameObject(), objects))
        if (T* component = obj->template GetComponent<T>()) components.push_back(component);
    return components;
}

}  // namespace game::ObjectPoolExtensions
