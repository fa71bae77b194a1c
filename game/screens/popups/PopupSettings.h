// The settings popup opened by the gear on the menu: graphics level, version, and the hidden
// debug panel behind the version text.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Escape closes it through the UI manager's back routing, as any popup.
class PopupSettings : public engine::Component {
public:
    engine::ObjectRef<UIAnimation> anim;            // scene
    engine::ObjectRef<engine::Button> closeButton;  // scene

    void Show();
    void Hide();

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
