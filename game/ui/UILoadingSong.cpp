// Show and timed fill of the song loading screen.
#include "game/ui/UILoadingSong.h"

#include <algorithm>

#include "engine/core/Wait.h"

namespace game {

void UILoadingSong::Show() {
    if (processImg) processImg->SetFillAmount(0.0f);
    UIBaseScreen::Show();
    // A show during a fill starts it over instead of running two.
    StopCoroutine(fill_);
    fill_ = StartCoroutine(DoFill());
}

engine::Routine UILoadingSong::DoFill() {
    for (double elapsed = 0.0; elapsed < kFillSeconds;) {
        co_await engine::Wait::Seconds(kFillStepSeconds);
        elapsed += kFillStepSeconds;
        if (processImg) processImg->SetFillAmount(static_cast<float>(std::min(elapsed / kFillSeconds, 1.0)));
    }
}

}  // namespace game
