// The counting label.
#include "game/ui/UITextNumber.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "game/ui/TextExtend.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Runs a label's count from one number to another by handing it to TextExtend::DOText, with one
// callback for the ticking sound and one for the end.
void UITextNumber::Awake() {
    if (!uiText) uiText.Reset(GetComponent<engine::Text>());
}

void UITextNumber::RemapReferences(const engine::CloneMap& map) { map.Remap(uiText); }

void UITextNumber::SetText(const std::string& text) {
    if (uiText) uiText->SetText(text);
}

void UITextNumber::DOAnimation(float startValue, float endValue, float timeAnimation, float delayTime,
                               const std::string& fomat, std::function<void()> onDone) {
    // Without a label nothing starts, so onDone is not called either. The callbacks copy the sound
    // names, so a change to them applies from the next count.
    if (!uiText) return;
    TextExtend::DOText(
        *uiText, startValue, endValue, timeAnimation, delayTime, fomat,
        [sound = soundCount](int) { UIAnimation::hooks.playSound(sound); },
        [sound = soundCompleted, onDone = std::move(onDone)] {
            UIAnimation::hooks.playSound(sound);
            if (onDone) onDone();
        });
}

}  // namespace game
