// The screens' camera kept across scene changes.
#include "game/gameplay/CameraUIController.h"

#include "engine/core/GameObject.h"
#include "game/core/KeepFirstInstance.h"

namespace game {

void CameraUIController::Awake() {
    DontDestroyOnLoad(gameObject());
    KeepFirstInstance(instance, *this);
}

void CameraUIController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace game
