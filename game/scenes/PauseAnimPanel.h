// The battle's pause panel: the conductor's pause call shown through the panel's UI animation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/gameplay/IPausePanel.h"
#include "game/ui/UIAnimation.h"

namespace game {

// The conductor only ever shows the panel; the panel goes away by itself once the song runs again.
class PauseAnimPanel : public engine::Component, public IPausePanel {
public:
    engine::ObjectRef<UIAnimation> anim;  // scene

    void Show() override;

protected:
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
