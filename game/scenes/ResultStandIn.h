// The result screen until its builder is wired: won or lost with the coins, HOME and RETRY.
#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/flow/GameState.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Scene wiring: anim (the panel's animation), title, detail.
class ResultStandIn : public engine::Component {
public:
    engine::ObjectRef<UIAnimation> anim;     // scene
    engine::ObjectRef<engine::Text> title;   // scene
    engine::ObjectRef<engine::Text> detail;  // scene

    // `state` is Complete (a won song) or GameOver.
    void Show(GameState state, const std::any& data);
    void Hide();
    // Back to the menu; a won song's coins are claimed once, without multiplier.
    void Home();
    void Retry();

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool won_ = false;
};

}  // namespace game
