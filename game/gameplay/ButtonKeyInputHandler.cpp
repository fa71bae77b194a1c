// One lane button and its hold routine.
#include "game/gameplay/ButtonKeyInputHandler.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Wait.h"
#include "game/gameplay/Player.h"

#include <stdexcept>

namespace game {

// Turns one lane button's press and release into calls on the Player. A press animates the marker,
// reports the lane with true as a first touch and starts DoHold, which reports it with false frame
// after frame until release. Release, disabling and a repeated press go through StopHold, so at
// most one hold routine runs.
ButtonKeyInputHandler::ButtonKeyInputHandler(const ButtonKeyInputHandler& other)
    : Component(other), index(other.index), noteAnimator(other.noteAnimator) {}

void ButtonKeyInputHandler::OnKeyInputPressed() {
    onPressed = true;
    AnimateNote("Pressed");
    if (Player* player = Player::instance) player->OnInputNoteHoldHandler(index, true);
    StopHold();
    _holdRoutine = StartCoroutine(DoHold());
}

void ButtonKeyInputHandler::OnKeyReleased() {
    onPressed = false;
    StopHold();
    AnimateNote("Normal");
}

void ButtonKeyInputHandler::OnShooterAiming() {
    if (Player* player = Player::instance) player->OnInputNoteHoldHandler(index, true);
}

void ButtonKeyInputHandler::AnimateNote(std::string_view animName) {
    engine::SpriteAnimator* animator = noteAnimator.get();
    if (!animator) return;
    try {
        animator->SetSpeed(0.0f);
        animator->Play(animName, 0.0f);
        animator->Play(animName, 0.0f);
        animator->SetSpeed(1.0f);
    } catch (const std::invalid_argument&) {
        // A marker without the state keeps what it shows.
    }
}

engine::Routine ButtonKeyInputHandler::DoHold() {
    while (onPressed) {
        // The player is looked up again on each pass, because it may disappear while the button is
        // held.
        if (Player* player = Player::instance) player->OnInputNoteHoldHandler(index, false);
        co_await engine::Wait::NextFrame();
    }
}

// Routines only stop with their object; a disabled button must not go on collecting.
void ButtonKeyInputHandler::OnDisable() { StopHold(); }

void ButtonKeyInputHandler::StopHold() {
    if (_holdRoutine) StopCoroutine(_holdRoutine);
    // The handle is cleared so that a second StopHold does nothing.
    _holdRoutine = {};
}

// The copy constructor takes over the original's marker; the map then redirects the reference for
// the clone.
void ButtonKeyInputHandler::RemapReferences(const engine::CloneMap& map) { map.Remap(noteAnimator); }

}  // namespace game
