// The pause popup's buttons: an interstitial, then leave for the menu or play the song again.
#include "game/screens/popups/UIPopupPause.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Time.h"
#include "game/flow/GameStateManager.h"
#include "game/screens/main/MainScreenAdverts.h"

namespace game {

// Both buttons pass their state change to RequestInterstitial, which runs it once the advert
// answers, whatever the result. leaving_ is set before the request and cleared in the answer, but
// only if the popup still exists; the state change does not depend on that.
template <class Then>
void UIPopupPause::RequestInterstitial(Then then) {
    if (leaving_) return;
    leaving_ = true;
    const engine::ObjectRef<UIPopupPause> self(this);
    MainScreenAdverts::showInterstitial(
        [self, then](AdEvent result, AdType) {
            engine::Log::Info(std::string(kPlacement) + ": " + std::string(ToString(result)));
            if (self) self->leaving_ = false;
            then();
        },
        std::string(kPlacement), "default", false);
}

void UIPopupPause::Ins_HomeButtonClicked() {
    RequestInterstitial([] { GameStateManager::Idle(); });
}

void UIPopupPause::Ins_RestartButtonClicked() {
    // Time returns to normal speed before the advert is requested, not when it answers.
    engine::Time::SetTimeScale(1.0f);
    RequestInterstitial([] { GameStateManager::Restart(); });
}

}  // namespace game
