// A single instance made on first request, where the component created last wins.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/SingletonName.h"

namespace game {

// T derives from SimpleSingleton<T>. A T that overrides Awake or OnDestroy calls these first.
template <class T>
class SimpleSingleton : public engine::Component {
public:
    static T* Instance() {
        if (!instance) {
            engine::GameObject& object = engine::GameObject::Create(SingletonName<T>());
            object.AddComponent<T>();
        }
        return instance;
    }

protected:
    SimpleSingleton() = default;
    SimpleSingleton(const SimpleSingleton&) = delete;

    void Awake() override { instance = static_cast<T*>(this); }

    // A destroyed instance must not be handed out.
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline T* instance = nullptr;
};

}  // namespace game
