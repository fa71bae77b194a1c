// Presses the lane buttons: every pointer held over a lane each frame, and the lane keys of the keyboard.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/gameplay/SavedKeybinds.h"

#include <cstdint>
#include <vector>

namespace game {

class ButtonKeyInputHandler;

// Each held pointer (the mouse button, every finger) presses the button under it every frame,
// so fingers on two lanes play a chord. A button stays pressed only while a pointer is on it:
// one the pointers have left or lifted from is released, as a release binding on the button
// would, unless a lane key still holds it. A lane key presses its lane's buttons once when it
// goes down and releases them when the last of its keys is up and no pointer is on them.
// Pointer hits need a main camera and a box collider on the button.
class InputController : public engine::Component {
public:
    SavedKeybinds keybinds;

protected:
    void Update() override;

private:
    void DrivePointers();
    void DriveKeys();
    bool KeyHolds(std::int32_t lane) const;
    bool PointerHolds(const ButtonKeyInputHandler& button) const;

    // The buttons under a held pointer in the last frame, each once.
    std::vector<engine::ObjectRef<ButtonKeyInputHandler>> _pointerPressed;
};

}  // namespace game
