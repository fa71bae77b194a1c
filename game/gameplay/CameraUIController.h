// Keeps the camera of the screens alive across scene changes, one for the whole game.
#pragma once

#include "engine/core/Component.h"

namespace game {

// On the root object of the screens' camera: the first one survives scene loads, a later copy
// (a scene loaded again) removes its own object.
class CameraUIController : public engine::Component {
public:
    static inline CameraUIController* instance = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
