// Base of the screens that own a simple panel animation: the loading screen and the in-game HUD.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/ui/UIBaseAnim.h"

namespace game {

class UIBaseScreen : public engine::Component {
public:
    // Optional; Show and Hide do nothing without it.
    engine::ObjectRef<UIBaseAnim> _anim;

    virtual void Show();
    virtual void Hide();

protected:
    UIBaseScreen() = default;
    UIBaseScreen(const UIBaseScreen&) = default;
};

}  // namespace game
