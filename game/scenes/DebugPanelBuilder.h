// Makes the hidden debug panel: the debug switch, the streak line, auto-play, unlock-all and the
// in-app log.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/quality/DebugMode.h"
#include "game/ui/UIAnimation.h"

namespace game {

class DebugPanelBuilder {
public:
    // The DebugMode object goes under `holder`, which stays awake, so the stored flag is restored
    // at start; the inactive panel goes into `column`. Ten taps on `hiddenButton` open it; the
    // panel and `fpsOverlay` show only in debug mode. The streak line refreshes whenever `popup`
    // opens.
    static DebugMode& Build(engine::GameObject& holder, engine::GameObject& column, UIAnimation& popup,
                            engine::Button& hiddenButton, engine::GameObject& fpsOverlay);
};

}  // namespace game
