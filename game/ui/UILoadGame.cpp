// Progress, roll-back and show/hide of the loading screen.
#include "game/ui/UILoadGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/UITween.h"
#include "game/ui/Tweens.h"

namespace game {

// Drives the loading bar forward through Process and back down through DoRollBack, and passes show
// and hide on to anim. Both directions work on the static currentProcess and lastProcess, which
// outlive a single screen, so Init resets them before each show.
void UILoadGame::Awake() { instance = this; }

void UILoadGame::OnDestroy() {
    // A newer screen may have taken over instance already; its pointer must survive the end of the
    // old one.
    if (instance == this) instance = nullptr;
}

void UILoadGame::Init(bool show, Callback onDone) {
    if (!show) {
        if (anim) anim->Hide(std::move(onDone));
        return;
    }
    engine::UITween::DOScale(Tweens::Manager(), transform(), 1.0f, 0.125f);
    ResetView();
    Show(std::move(onDone));
}

void UILoadGame::Show(Callback onDone) {
    if (anim) anim->Show(nullptr, std::move(onDone), false);
}

void UILoadGame::Hide() {
    if (anim) anim->Hide();
}

void UILoadGame::Process(float start, float end, float process, const std::string& status) {
    if (process == -1.0f) {
        const long long frame = engine::Time::frameCount();
        // Several callers in one frame would otherwise each add a step and fill the bar too fast.
        if (frame != steppedFrame_) {
            steppedFrame_ = frame;
            lastProcess = currentProcess;
            currentProcess += kStep;
        }
    } else {
        lastProcess = currentProcess;
        // For example start 0.2, end 0.6 and process 0.5 give 0.4.
        currentProcess = start + (end - start) * process;
    }
    if (currentProcess < 0.0f) return;
    const int percent = static_cast<int>(std::floor(currentProcess * 100.0f));
    // From 100 on, the label keeps its last number, while status and slider still update.
    if (percent < 100 && percentLabel) percentLabel->SetText(std::to_string(percent));
    SetTextStatus(status.empty() ? std::string(kDefaultStatus) : status);
    if (processSlider) processSlider->SetValue(currentProcess);
}

void UILoadGame::SetTextStatus(const std::string& text) {
    if (statusLabel) statusLabel->SetText(text);
}

engine::Routine UILoadGame::DoRollBack(Callback actionOnDone, bool autoHide, std::string status) {
    while (currentProcess > 0.0f) {
        co_await engine::Wait::RealSeconds(0.0125);
        lastProcess = currentProcess;
        // The fixed 0.01 takes over below 0.1 and makes the loop end, since 10 % steps alone would
        // only creep towards 0. From 0.5 the bar goes to 0.45; from 0.005 it goes to -0.005 and
        // shows "!?".
        currentProcess -= std::max(currentProcess * 0.1f, 0.01f);
        const std::string percent =
            currentProcess < 0.0f ? "!?" : std::to_string(static_cast<int>(std::lround(currentProcess * 100.0f)));
        ShowProgress(percent, currentProcess);
    }
    SetTextStatus(status);
    // The callback is either handed to the hide animation or called here, so it is not run twice.
    // Without anim it is called at once even when autoHide is set.
    if (autoHide && anim) {
        anim->Hide(std::move(actionOnDone));
    } else if (actionOnDone) {
        actionOnDone();
    }
}

UIAnimStatus UILoadGame::Status() const { return anim ? anim->Status() : UIAnimStatus::IsHide; }

bool UILoadGame::IsAnimation() const { return anim && anim->IsAnimation(); }

void UILoadGame::ResetView() {
    currentProcess = 0.0f;
    lastProcess = 0.0f;
    ShowProgress("0", 0.0f);
    SetTextStatus("");
}

void UILoadGame::ShowProgress(const std::string& percent, float value) {
    if (percentLabel) percentLabel->SetText(percent);
    if (processSlider) processSlider->SetValue(value);
}

}  // namespace game
