// Makes the rating request and the feedback form on a canvas of their own, and the authored
// trigger that offers the rating when the menu comes back after a won song.
#pragma once

#include "engine/core/Transform.h"
#include "game/screens/popups/PopupFeedback.h"
#include "game/screens/popups/PopupRate.h"
#include "game/ui/UIManager.h"

namespace game {

class RatePopupsBuilder {
public:
    // Above the settings popup, below the menu canvas's message box.
    static constexpr int kSortingOrder = 18;
    // Real seconds after entering Idle before the offer is considered: the menu's own popups
    // (the new-song offer) have begun to show by then.
    static constexpr float kOfferDelay = 0.5f;

    // "RATE NOW" and "LATER"; the store ids are `ui`'s. Escape answers LATER.
    static PopupRate& BuildRate(engine::Transform& parent, const UIManager& ui);
    // A text field, "SEND" and "X".
    static PopupFeedback& BuildFeedback(engine::Transform& parent);
    // On entering Idle, PopupRate::CheckToShow unless a popup is already up; a request that
    // must wait comes at a later return to the menu.
    static void BuildTrigger(engine::Transform& parent);
};

}  // namespace game
