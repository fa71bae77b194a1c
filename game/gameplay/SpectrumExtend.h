// Turns the spectrum of the playing music into a rhythm signal that decorations pulse on.
#pragma once

// Scene wiring: audioSource (the instrumental's source); m_RhythmEvent optionally.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/FFTWindow.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "game/flow/SceneActions.h"

namespace game {

// A beat is signalled when the loudest looked-at band comes within three quarters of the
// decaying peak; after a beat nothing is measured for maxInterval seconds of game time.
class SpectrumExtend : public engine::Component {
public:
    // In which pass of the frame the analysis runs.
    enum class AnalysisIn : std::int32_t { None = 0, Update = 1, LateUpdate = 2 };

    static inline SpectrumExtend* instance = nullptr;
    // Called on every beat with the level, once the track has played 0.125 s.
    static inline engine::SubscriberList<float> OnRhythmHandle;
    // The quality setting: off at the Low graphics level, on at the others and before a level
    // is chosen. While off nothing is analysed and no beat is signalled.
    static bool IsQualityOn();

    engine::ObjectRef<engine::AudioSourceComponent> audioSource;  // scene
    AnalysisIn analysis = AnalysisIn::LateUpdate;
    float lastValue = 0.0f;
    float maxValue = 0.0f;
    float remainingTime = 0.0f;
    bool rhythmSurpassed = false;
    engine::FFTWindow method = engine::FFTWindow::Blackman;
    std::int32_t channelValue = 2048;
    std::int32_t spectrumQuantity = 128;
    std::int32_t halfValue;
    float maxInterval = 0.05f;
    float sensibility = 5.0f;
    std::int32_t musicDataScale = 5;
    float minValue = 1.5f;
    SceneActions m_RhythmEvent;  // scene
    std::vector<float> spectrumLeftData;
    std::vector<float> spectrumList;

    SpectrumExtend();
    SpectrumExtend(const SpectrumExtend& other) = default;

    // One analysis step; the frame pass chosen by `analysis` runs it.
    void Analyse();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    float MeasureLevel();
};

}  // namespace game
