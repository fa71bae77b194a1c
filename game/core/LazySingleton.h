// A single instance made on first request; never re-made in the run whose shutdown destroyed it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Application.h"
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
        if (Destroyed()) {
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
        if (!instance && !Destroyed()) {
            instance = static_cast<T*>(this);
        } else if (instance != this) {
            engine::Object::Destroy(*this);
        }
    }

    void OnDestroy() override {
        if (instance == this) {
            const engine::Application* app = engine::Application::current();
            destroyedInRun = app ? app->run() : 0;
            instance = nullptr;
        }
    }

private:
    // Destroyed for good in the application that destroyed it; a later application of the same
    // process (a test, an in-process session) is a new run of the game and starts afresh.
    static bool Destroyed() {
        if (destroyedInRun == 0) return false;
        const engine::Application* app = engine::Application::current();
        return !app || app->run() == destroyedInRun;
    }

    static inline T* instance = nullptr;
    // The run whose shutdown destroyed the instance; 0 while none has.
    static inline std::uint64_t destroyedInRun = 0;
};

// As LazySingleton, and the instance Instance() makes survives when a new scene replaces
// the current one.
template <class T>
class PersistentLazySingleton : public LazySingleton<T> {
protected:
    PersistentLazySingleton() = default;
};

}  // namespace game
