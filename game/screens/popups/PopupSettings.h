// The settings popup opened by the gear on the menu: graphics level, game switches, timing
// offsets, version, and the hidden debug panel behind the version text.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Escape closes it through the UI manager's back routing, as any popup.
class PopupSettings : public engine::Component {
public:
    engine::ObjectRef<UIAnimation> anim;            // scene
    engine::ObjectRef<engine::Button> closeButton;  // scene
    // The panels' column (its content, with a LayoutElement), kept at least as tall as the
    // screen: what fits is centred in it, what does not scrolls from its top.
    engine::ObjectRef<engine::ScrollRect> scroll;  // scene, optional

    void Show();
    void Hide();

protected:
    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
