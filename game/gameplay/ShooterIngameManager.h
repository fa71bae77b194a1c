// The shooter battle's reaction to the game states: the aim is reset whenever a play gets ready.
#pragma once

#include <any>

#include "engine/core/Component.h"
#include "game/flow/GameState.h"

namespace game {

class ShooterIngameManager : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateChanged(GameState current, GameState last, const std::any& data);
};

}  // namespace game
