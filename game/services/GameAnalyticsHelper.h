// Keeps the GameAnalytics service from ever running.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game {

class GameAnalyticsHelper : public engine::Component {
public:
    GameAnalyticsHelper() = default;
    // Given here, as the object is switched off the moment the helper wakes.
    explicit GameAnalyticsHelper(engine::GameObject& gameAnalytics) : gameAnalyticsObject(gameAnalytics) {}

    // The scene object that carries the GameAnalytics service.
    engine::ObjectRef<engine::GameObject> gameAnalyticsObject;

protected:
    void Awake() override;
};

}  // namespace game
