// The song loading screen: a fill image that runs full over five seconds.
#pragma once

// Scene wiring: processImg (a filled image), _anim (the panel animation).

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/ui/UIBaseScreen.h"

namespace game {

class UILoadingSong : public UIBaseScreen {
public:
    static constexpr double kFillSeconds = 5.0;
    static constexpr double kFillStepSeconds = 0.5;

    engine::ObjectRef<engine::Image> processImg;  // scene

    // Fill 0, show the screen, then every 0.5 s of game time the fill is elapsed / 5 s.
    void Show() override;

private:
    engine::Routine DoFill();

    engine::Coroutine fill_;
};

}  // namespace game
