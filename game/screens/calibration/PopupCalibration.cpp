/*
 * Runs the tap-along calibration. Show and Hide only move the popup's animation; Update watches
 * its status and starts or stops the clicks to match. While they run, each frame notes the heard
 * position together with the clock time it was read at, and Tap carries that pair to the moment of
 * the press to get the error. Redraw then brings the labels and the apply button in line with the
 * taps.
 */
#include "game/screens/calibration/PopupCalibration.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/audio/MusicManager.h"
#include "game/data/TimingOffsets.h"
#include "game/localization/LocalizedManager.h"
#include "game/localization/UILocalizedText.h"
#include "game/screens/calibration/OffsetText.h"

namespace game {

namespace {

constexpr float kMusicFadeIn = 0.5f;

}  // namespace

void PopupCalibration::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    map.Remap(clicks);
    map.Remap(pad);
    map.Remap(applyButton);
    map.Remap(closeButton);
    map.Remap(lastTapText);
    map.Remap(tapsText);
}

void PopupCalibration::Start() {
    if (pad) pad->onPress().AddListener(this, [this] { Tap(); });
    if (applyButton) applyButton->onClick().AddListener(this, [this] { Apply(); });
    if (closeButton) closeButton->onClick().AddListener(this, [this] { Hide(); });
    Redraw();
}

void PopupCalibration::Show() {
    // Only a fully hidden popup opens, so a second call cannot wipe the taps of a run in progress.
    if (!anim || anim->Status() != UIAnimStatus::IsHide) return;
    taps_ = {};
    Redraw();
    anim->Show(nullptr, nullptr, true);
}

void PopupCalibration::Hide() {
    if (anim && anim->Status() == UIAnimStatus::IsShow) anim->Hide();
}

void PopupCalibration::Apply() {
    const std::optional<int> proposed = taps_.ProposedAudioMs();
    if (!proposed) return;
    TimingOffsets::SetAudioMs(*proposed);
    Hide();
}

// When the press happened, where the platform tells; else now.
double PopupCalibration::TapTime() {
    return engine::Input::firstPressTime().value_or(engine::Time::realtimeSinceStartup());
}

// The metronome clicks exactly while the popup is fully shown, however it is hidden.
void PopupCalibration::Update() {
    const bool shown = anim && anim->Status() == UIAnimStatus::IsShow;
    if (shown && !clicking_) StartClicks();
    if (!shown && clicking_) StopClicks();
    if (!clicking_) return;
    // Read before the key check, so a key tap is measured against this frame's position.
    ReadPosition();
    if (engine::Input::anyKeyDown() && !engine::Input::backKeyDown()) Tap();
}

// A disabled component gets no more updates, so the clicks are stopped and the music resumed here.
void PopupCalibration::OnDisable() {
    if (clicking_) StopClicks();
}

void PopupCalibration::StartClicks() {
    if (MusicManager::IsPlaying()) {
        MusicManager::Pause();
        // Remembered so that StopClicks resumes only music that was paused here, not music that
        // was already silent.
        pausedMusic_ = true;
    }
    if (!clip_) clip_ = engine::AudioBuffer::Create(metronome_.Clip(engine::AudioDevice::kFrequency));
    if (engine::AudioSourceComponent* source = clicks.get()) {
        source->SetClip(clip_);
        source->SetLoop(true);
        source->SetPitch(1.0f);
        source->Play();
    }
    // The starting pair for taps that come before the first reading, and the one that stays in use
    // if the source never plays.
    readAt_ = engine::Time::realtimeSinceStartup();
    position_ = 0.0;
    clicking_ = true;
}

void PopupCalibration::StopClicks() {
    if (engine::AudioSourceComponent* source = clicks.get()) source->Stop();
    if (pausedMusic_) MusicManager::UnPause(kMusicFadeIn);
    pausedMusic_ = false;
    clicking_ = false;
}

void PopupCalibration::ReadPosition() {
    const engine::AudioSourceComponent* source = clicks.get();
    if (!source || !source->isPlaying()) return;
    readAt_ = engine::Time::realtimeSinceStartup();
    // What the player hears, as the song clock follows it.
    position_ = source->heardTime();
}

void PopupCalibration::Tap() {
    if (!clicking_) return;
    // The press may be earlier than the reading, which makes the difference negative. With
    // position 12.0 read at 100.0, a press at 99.98 lies at 11.98, 20 ms before the click at 12.0.
    taps_.Add(metronome_.ErrorMs(position_ + (TapTime() - readAt_)));
    Redraw();
}

void PopupCalibration::Redraw() {
    if (engine::Text* last = lastTapText.get()) {
        const std::optional<double> error = taps_.Last();
        last->gameObject().SetActive(error.has_value());
        if (error) ShowOffset(*last, static_cast<int>(std::lround(*error)));
    }
    if (tapsText) tapsText->SetText(std::to_string(taps_.Count()));
    engine::Button* apply = applyButton.get();
    if (!apply) return;
    const std::optional<int> proposed = taps_.ProposedAudioMs();
    // Stays disabled until there are enough taps for a proposal; after that each further tap can
    // change the value shown on it.
    apply->SetInteractable(proposed.has_value());
    engine::Text* label = apply->GetComponentInChildren<engine::Text>();
    if (!label) return;
    if (proposed) {
        UILocalizedText::Show(*label, "apply_offset", "APPLY {0}",
                              {LocalizedManager::Text("offset_ms", "{0} ms", {SignedMs(*proposed)})});
    } else {
        UILocalizedText::Show(*label, "apply", "APPLY");
    }
}

}  // namespace game
