// The full-screen loading screen: a progress bar with its percentage and a status line.
#pragma once

// Scene wiring: statusLabel, percentLabel, processSlider, anim (the screen's show/hide
// animation).

#include <functional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/UIAnimStatus.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIBaseScreen.h"

namespace game {

class UILoadGame : public UIBaseScreen {
public:
    using Callback = std::function<void()>;

    // The step of a Process call with no target: a full bar takes at least 30 frames, half a
    // second at 60 frames a second, enough to be seen filling without holding the player up.
    static constexpr float kStep = 1.0f / 30.0f;
    static constexpr std::string_view kDefaultStatus = "Let\u2019s Dance to Joy!";

    static inline UILoadGame* instance = nullptr;
    // 0..1; lastProcess is the value before the latest change.
    static inline float currentProcess = 0.0f;
    static inline float lastProcess = 0.0f;

    engine::ObjectRef<engine::Text> statusLabel;       // scene
    engine::ObjectRef<engine::Text> percentLabel;      // scene
    engine::ObjectRef<engine::Slider> processSlider;   // scene
    engine::ObjectRef<UIAnimation> anim;               // scene

    // show: grow to full size over 0.125 s, reset the view and play the show animation;
    // otherwise play the hide animation. onDone when the animation ends.
    void Init(bool show, Callback onDone = nullptr);
    void Show() override { Show(nullptr); }
    void Show(Callback onDone);
    void Hide() override;
    // process -1 advances by kStep, at most once a frame, whoever calls; otherwise the bar
    // goes to start + (end - start) * process.
    void Process(float start, float end, float process, const std::string& status);
    void SetTextStatus(const std::string& text);
    // Every 0.0125 s of real time lowers the bar by the larger of 10 % and 0.01; at 0 shows
    // status, hides the screen when autoHide, then calls actionOnDone.
    engine::Routine DoRollBack(Callback actionOnDone, bool autoHide, std::string status);

    UIAnimStatus Status() const;
    bool IsAnimation() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResetView();
    void ShowProgress(const std::string& percent, float value);

    // The frame of the latest step with no target.
    long long steppedFrame_ = -1;
};

}  // namespace game
