// The battle's HUD while the in-game screen is not wired yet: health bar, icons, score, time left, panels.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/IIngameStats.h"
#include "game/gameplay/IPausePanel.h"

namespace game {

class BattleHud : public engine::Component, public IIngameStats, public IPausePanel {
public:
    engine::ObjectRef<engine::Image> playerFill;
    engine::ObjectRef<engine::Image> opponentFill;
    engine::ObjectRef<engine::RectTransform> icons;
    // Width of the bar the icons ride on, in canvas units.
    float barWidth = 600.0f;
    engine::ObjectRef<engine::Text> score;
    engine::ObjectRef<engine::Text> timeLeft;
    // Shown until the music starts; the pause panel while the song is paused.
    engine::ObjectRef<engine::GameObject> tapToPlay;
    engine::ObjectRef<engine::GameObject> pausePanel;

    void UpDateStats(float healthFill, std::int32_t score) override;
    void Show() override;

protected:
    void LateUpdate() override;
};

}  // namespace game
