// A single instance made on first request; never re-made once shutdown destroyed it.
#pragma once

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/SingletonName.h"

namespace game {

template <class T>
class PersistentLazySingleton;

inline constexpr const char* kSingletonDestroyedWarning =
    "[Singleton] Singleton was already destroyed by quiting game. Returning null";

// T derives from LazySingleton<T>. A T that overrides Awake or OnDestroy calls these first.
template <class T>
class LazySingleton : public engine::Component {
public:
    static T* Instance() {
        if (singletonDestroyed) {
            engine::Log::Warning(kSingletonDestroyedWarning);
            return nullptr;
        }
        if (!instance) {
            engine::GameObject& object = engine::GameObject::Create(SingletonName<T>());
            object.AddComponent<T>();
            if constexpr (std::is_base_of_v<PersistentLazySingleton<T>, T>) engine::Object::DontDestroyOnLoad(object);
        }
        return instance;
    }

    // The instance if one exists now; never creates one and never warns.
    static T* Existing() { return instance; }

protected:
    LazySingleton() = default;
    LazySingleton(const LazySingleton&) = delete;

    void Awake() override {
        if (!instance && !singletonDestroyed) {
            instance = static_cast<T*>(this);
        } else if (instance != this) {
            engine::Object::Destroy(*this);
        }
    }

    void OnDestroy() override {
        if (instance == this) {
            singletonDestroyed = true;
            instance = nullptr;
        }
    }

private:
    static inline T* instance = nullptr;
    static inline bool singletonDestroyed = false;
};

// As LazySingleton, and the instance Instance() makes survives when a new scene replaces
// the current one.
template <class T>
class PersistentLazySingleton : public LazySingleton<T> {
protected:
    PersistentLazySingleton() = default;
};

}  // namespace game
