// Spectrum beat detection over the music source.
#include "game/gameplay/SpectrumExtend.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "game/quality/QualityManager.h"

namespace game {

// Each frame the pass chosen by `analysis` runs one step: take the level of the loudest sampled
// band, compare it with a falling peak, and tell the scene actions and the subscribers when it
// comes close enough. The peak and the wait left after a beat are kept from step to step, so the
// step should run once a frame. Half the band count is fixed here, 128 / 2 = 64; changing
// spectrumQuantity later does not move it.
SpectrumExtend::SpectrumExtend() : halfValue(spectrumQuantity / 2) {}

void SpectrumExtend::Awake() { instance = this; }

void SpectrumExtend::OnDestroy() {
    // A newer instance that has taken the slot keeps it.
    if (instance == this) instance = nullptr;
}

void SpectrumExtend::RemapReferences(const engine::CloneMap& map) { map.Remap(audioSource); }

void SpectrumExtend::Update() {
    if (analysis == AnalysisIn::Update) Analyse();
}

void SpectrumExtend::LateUpdate() {
    if (analysis == AnalysisIn::LateUpdate) Analyse();
}

bool SpectrumExtend::IsQualityOn() { return QualityManager::quality != Quality::Low; }

void SpectrumExtend::Analyse() {
    if (!IsQualityOn()) return;
    if (remainingTime <= 0.0f) {
        lastValue = MeasureLevel();
        if (lastValue > maxValue) maxValue = lastValue;
        // With a peak of 4, a level above 3 is a beat. The peak was raised first, so a new maximum
        // passes as well.
        if (lastValue > 0.75f * maxValue) {
            rhythmSurpassed = true;
            // In the first 0.125 s the beat goes unannounced but still starts the wait below.
            if (audioSource && audioSource->time() >= 0.125) {
                RunActions(m_RhythmEvent);
                OnRhythmHandle.Invoke(lastValue);
            }
        }
    }
    if (rhythmSurpassed) {
        // The wait is not shortened in the beat's own frame: at 0.02 s a frame, 0.05 falls to
        // 0.03, 0.01 and -0.01, and the fourth frame after the beat measures again.
        remainingTime = maxInterval;
        rhythmSurpassed = false;
    } else {
        // The peak falls by a fixed step per frame without a beat, 0.0025 at the default interval,
        // and not below minValue.
        maxValue = std::max(minValue, maxValue - 0.05f * maxInterval);
        remainingTime -= engine::Time::deltaTime();
    }
}

float SpectrumExtend::MeasureLevel() {
    if (!audioSource || !audioSource->isPlaying()) return minValue;
    spectrumLeftData.resize(static_cast<std::size_t>(std::max(channelValue, 0)));
    if (!audioSource->source().GetSpectrumData(spectrumLeftData.data(), channelValue, 0, method)) return minValue;
    spectrumList.clear();
    // A stride or count set too large for the data stops at its end instead of reading past it.
    for (std::int32_t i = 0; i < halfValue; ++i) {
        // With the defaults this reads bands 0, 5, 10 up to 315 of the 2048.
        const std::size_t at = static_cast<std::size_t>(i) * static_cast<std::size_t>(std::max(musicDataScale, 0));
        if (at >= spectrumLeftData.size()) break;
        spectrumList.push_back(spectrumLeftData[at]);
    }
    if (spectrumList.empty()) return minValue;
    return *std::max_element(spectrumList.begin(), spectrumList.end()) * sensibility;
}

}  // namespace game
