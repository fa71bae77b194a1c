// Makes the settings popup on a canvas of its own, and the gear on the menu that opens it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/quality/QualityManager.h"
#include "game/screens/popups/PopupSettings.h"
#include "game/ui/UIManager.h"

namespace game {

class SettingsPopupBuilder {
public:
    // Above the shop, below the rating popups and the menu canvas's message box.
    static constexpr int kSortingOrder = 17;

    // The graphics slider (wired into `quality`), the audio and visual offsets ("AudioOffset" and
    // "VisualOffset" rows, each with its "...Minus" and "...Plus" buttons), "CALIBRATE" opening
    // the calibration popup, the version text (one of `ui`'s version labels) on the hidden
    // "VersionButton", and below them the debug panel, shown in debug mode.
    static PopupSettings& Build(engine::Transform& parent, QualityManager& quality, UIManager& ui);
    // "SettingsButton", a gear centred at `position` from the parent's bottom-left corner.
    static engine::GameObject& BuildButton(engine::GameObject& parent, PopupSettings& popup, engine::Vector2 position);
};

}  // namespace game
