// Presses the lane buttons: the primary pointer held over a lane each frame, and the lane keys of the keyboard.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/gameplay/SavedKeybinds.h"

#include <vector>

namespace game {

class ButtonKeyInputHandler;

// The pointer presses the button under it every frame it is held and releases the buttons it
// pressed when it lifts, as a release binding on the buttons would. A lane key presses its
// lane's buttons once when it goes down and releases them when the last of its keys is up.
// Pointer hits need a main camera and a box collider on the button.
class InputController : public engine::Component {
public:
    SavedKeybinds keybinds;

protected:
    void Update() override;

private:
    void DrivePointer();
    void DriveKeys();

    std::vector<engine::ObjectRef<ButtonKeyInputHandler>> _pointerPressed;
};

}  // namespace game
