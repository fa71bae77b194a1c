// Resets the shooter's aim on Ready.
#include "game/gameplay/ShooterIngameManager.h"

#include "engine/core/Delegate.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/ShooterInputController.h"

namespace game {

// Multi-touch needs no switching off: the aim reads the first finger alone.
void ShooterIngameManager::OnEnable() {
    GameStateManager::OnStateChanged.Add(StateDelegate::Bind(this, &ShooterIngameManager::OnStateChanged));
}

void ShooterIngameManager::OnDisable() {
    GameStateManager::OnStateChanged.Remove(StateDelegate::Bind(this, &ShooterIngameManager::OnStateChanged));
}

void ShooterIngameManager::OnStateChanged(GameState current, GameState, const std::any&) {
    if (current == GameState::Ready && ShooterInputController::instance) ShooterInputController::instance->InitAiming();
}

}  // namespace game
