// The UI animations' routine holder.
#include "game/ui/UIAnimManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

engine::Coroutine UIAnimManager::StartRoutine(engine::Routine routine) {
    if (!instance) {
        engine::GameObject& holder = engine::GameObject::Create("UIAnimManager");
        engine::Object::DontDestroyOnLoad(holder);
        holder.AddComponent<UIAnimManager>();
    }
    return instance->StartCoroutine(std::move(routine));
}

void UIAnimManager::Awake() {
    if (instance && instance != this) engine::Object::Destroy(instance->gameObject());
    instance = this;
}

void UIAnimManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace game
