// The battle's pause popup: home and restart, each after an interstitial request.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "game/ads/AdEvent.h"

namespace game {

class UIPopupPause : public engine::Component {
public:
    static constexpr std::string_view kPlacement = "inter_pause_screen_mainorrestart";

    void Ins_HomeButtonClicked();
    void Ins_RestartButtonClicked();

private:
    // The state change waits for the advert's answer; a second click meanwhile is ignored.
    template <class Then>
    void RequestInterstitial(Then then);

    bool leaving_ = false;
};

}  // namespace game
