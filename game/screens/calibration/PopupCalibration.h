// The calibration popup, opened from the settings: a metronome clicks while it shows, the player
// taps along (any key but the back key, or a press on the pad), each tap's error to the nearest
// click is shown, and from CalibrationTaps::kTapsNeeded taps on APPLY stores their median as
// the audio offset. The menu music pauses meanwhile.
#pragma once

#include <memory>

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/calibration/CalibrationTaps.h"
#include "game/screens/calibration/Metronome.h"
#include "game/screens/calibration/TapPad.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Taps are judged on the click source's own play position rather than a wall clock, so what
// lies between the mixer and the player's ears is what gets measured. Escape closes it through
// the UI manager's back routing, as any popup.
class PopupCalibration : public engine::Component {
public:
    static constexpr double kBeatsPerMinute = 100.0;

    engine::ObjectRef<UIAnimation> anim;                     // scene
    engine::ObjectRef<engine::AudioSourceComponent> clicks;  // scene
    engine::ObjectRef<TapPad> pad;                           // scene
    engine::ObjectRef<engine::Button> applyButton;           // scene
    engine::ObjectRef<engine::Button> closeButton;           // scene
    engine::ObjectRef<engine::Text> lastTapText;             // scene
    engine::ObjectRef<engine::Text> tapsText;                // scene

    // Starts a fresh run.
    void Show();
    void Hide();
    // A tap now; nothing while the metronome is silent.
    void Tap();
    // Stores the proposed offset and closes; nothing before there is one.
    void Apply();
    const CalibrationTaps& taps() const { return taps_; }
    bool isClicking() const { return clicking_; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // When a tap happened, on the real-time clock the metronome's position is read against.
    static double TapTime();
    void StartClicks();
    void StopClicks();
    void ReadPosition();
    void Redraw();

    Metronome metronome_{kBeatsPerMinute};
    std::shared_ptr<const engine::AudioBuffer> clip_;
    CalibrationTaps taps_;
    bool clicking_ = false;
    bool pausedMusic_ = false;
    // The click track's heard position (s) at a time of the real-time clock, read each frame;
    // without an audio device it stays at the start, and the clock alone keeps the beat.
    double readAt_ = 0.0;
    double position_ = 0.0;
};

}  // namespace game
