// One lane button: a press judges its lane, and while it stays pressed it keeps collecting hold pieces.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/graphics/SpriteAnimator.h"

#include <cstdint>
#include <string_view>

namespace game {

class ButtonKeyInputHandler : public engine::Component {
public:
    ButtonKeyInputHandler() = default;
    // A copy starts released, with no hold routine of its own yet.
    ButtonKeyInputHandler(const ButtonKeyInputHandler& other);

    // The lane: 0 Left, 1 Down, 2 Up, 3 Right; -1 judges nothing.
    std::int32_t index = -1;
    // The lane marker's animator, with the states "Pressed" and "Normal".
    engine::ObjectRef<engine::SpriteAnimator> noteAnimator;
    bool onPressed = false;

    // A press of the lane (pointer driver, keyboard, or a press binding).
    void OnKeyInputPressed();
    // The release of the lane; without one the lane stays pressed.
    void OnKeyReleased();
    // The shooter's aim: judges the lane once as a first touch, without animation or hold.
    void OnShooterAiming();
    // Plays the marker's state from its beginning.
    void AnimateNote(std::string_view animName);

protected:
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine DoHold();
    void StopHold();

    engine::Coroutine _holdRoutine;
};

}  // namespace game
