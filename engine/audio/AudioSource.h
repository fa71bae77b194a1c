// A playing clip with the controls the game expects of an audio source.
#pragma once

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/FFTWindow.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class SpectrumAnalyzer;

// Plain playback object, bound to the device open when it is made; with no device (or with no
// clip) it keeps its settings and reads as stopped at 0. Main thread only.
//
// Position: Play starts from the position set through SetTime/SetTimeSamples since the source
// last started, else from the beginning: so, unless a position was set, Play on a playing or
// paused source starts over, while UnPause resumes. A paused source keeps its position; Stop
// returns it to 0.
class AudioSource {
public:
    // Beyond this many one-shots at once, the oldest is cut off.
    static constexpr std::size_t kOneShotVoices = 8;

    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioBuffer>& clip() const;
    // A different clip stops the source and rewinds it; the same clip changes nothing.
    void SetClip(std::shared_ptr<const AudioBuffer> clip);

    void Play();
    // Plays `clip` once on the side, over whatever the source plays, at volume × volumeScale;
    // the source's pitch and mute apply, and Pause, UnPause and Stop reach it too.
    void PlayOneShot(std::shared_ptr<const AudioBuffer> clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    // True while the clip or a one-shot plays; false while paused.
    bool isPlaying() const;

    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // 0..1 (clamped); NaN is ignored here and by the other setters.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback speed, 0 or more (no reverse play); it also scales the clip's duration.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    // Position in the clip, in seconds and in samples; clamped to the clip.
    double time() const;
    void SetTime(double seconds);
    std::int64_t timeSamples() const;
    // Seconds of the clip the listener has heard: the position less the device's output
    // latency, with the sample precision of the mixer. The set position while not playing.
    double heardTime() const;
    void SetTimeSamples(std::int64_t samples);

    // Fills `samples` with `count` spectrum bins (see SpectrumAnalyzer for the scaling) of
    // channel `channel` of the clip, taken from the 2 × count samples that end at the current
    // position (zeros before the clip's start) and scaled by the effective volume. Pitch and
    // one-shots are not reflected. Zeros while nothing plays, when muted or silent, or for a
    // channel the clip lacks.
    // count must be a power of two from 64 to 8192: else false, logged, samples untouched.
    bool GetSpectrumData(float* samples, int count, int channel, FFTWindow window);

private:
    float gain() const { return mute_ ? 0.0f : volume_; }
    void ApplyGain();
    std::int64_t ClampToClip(std::int64_t samples) const;

    struct OneShot {
        std::unique_ptr<AudioVoice> voice;
        float volumeScale = 1.0f;
        std::uint64_t started = 0;
    };

    AudioVoice voice_;
    std::vector<OneShot> oneShots_;
    std::uint64_t oneShotsStarted_ = 0;
    std::optional<std::int64_t> startSamples_;
    std::unique_ptr<SpectrumAnalyzer> analyzer_;
    std::vector<float> spectrumInput_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
};

}  // namespace engine
