// Makes the daily-login popup's objects on a canvas of its own, laid out for 1080x1920, and
// the button on the menu that opens it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/screens/daily/PopupDailyLogin.h"

namespace game {

class DailyLoginBuilder {
public:
    // Above the main screen, below the menu canvas's splash, loading screen and message box.
    static constexpr int kSortingOrder = 15;

    // The calendar of DailyCalendar: day cards titled "DAY 1" ..., "CLAIM", "X2 VALUE" and a
    // close button "X".
    static PopupDailyLogin& Build(engine::Transform& parent);
    // "DAILY", centred at `position` from the parent's top-right corner, with the popup's
    // notice dot on its corner.
    static engine::GameObject& BuildButton(engine::GameObject& parent, PopupDailyLogin& popup, engine::Vector2 position);
};

}  // namespace game
