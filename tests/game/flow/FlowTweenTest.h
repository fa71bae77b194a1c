// A manual-clock flow test whose frames also run a tween manager and read injected keys.
#pragma once

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "tests/game/support/FlowState.h"
#include "tests/game/support/GameFixture.h"

namespace testing_support {

class FlowTweenTest : public GameTest {
    ForgottenState<ForgetFlowState> forgotten_;

protected:
    FlowTweenTest() {
        app().AddFrameHook(engine::FramePhase::Tweens, [this] {
            tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
    }

    engine::TweenManager& tweens() { return tweens_; }
    engine::InputSystem& input() { return input_; }

private:
    engine::TweenManager tweens_;
    engine::InputSystem input_{app()};
};

}  // namespace testing_support
