// Clip playback, one-shots and position keeping on top of AudioVoice; spectrum from the clip's samples.
#include "engine/audio/AudioSource.h"

#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// Turns one main voice and a small pool of one-shot voices into a single source with common
// volume, mute and pitch. The main voice holds the clip and the live position; startSamples_ holds
// a position set while it is not playing, which the next Play uses up. Volume and mute changes go
// through ApplyGain to all voices, with each one-shot keeping its own scale. The spectrum is
// computed from the clip's samples around the main voice's position, not from the mix.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

const std::shared_ptr<const AudioBuffer>& AudioSource::clip() const { return voice_.buffer(); }

void AudioSource::SetClip(std::shared_ptr<const AudioBuffer> clip) {
    if (clip == voice_.buffer()) return;
    voice_.SetBuffer(std::move(clip));
    // The pending position was meant for the old clip.
    startSamples_.reset();
}

void AudioSource::Play() {
    if (!clip()) return;
    // Stopped first so that the offset set next is held for the coming start; a voice still
    // playing would jump to it and then be rewound by the play call.
    voice_.Stop();
    voice_.SetOffset(startSamples_.value_or(0));
    startSamples_.reset();
    voice_.Play();
}

// Picks a voice in three steps: the first stopped one, else a new one while there are fewer than
// eight, else the one started longest ago. Paused shots count as busy.
void AudioSource::PlayOneShot(std::shared_ptr<const AudioBuffer> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("[Audio] PlayOneShot was called without a clip");
        return;
    }
    auto free = std::find_if(oneShots_.begin(), oneShots_.end(),
                             [](const OneShot& shot) { return shot.voice->state() == AudioVoice::State::Stopped; });
    if (free == oneShots_.end() && oneShots_.size() < kOneShotVoices) {
        oneShots_.push_back({std::make_unique<AudioVoice>()});
        free = oneShots_.end() - 1;
    } else if (free == oneShots_.end()) {
        // With shots 1 to 8 all busy, the ninth takes the voice numbered 1, which then carries
        // number 9.
        free = std::min_element(oneShots_.begin(), oneShots_.end(),
                                [](const OneShot& a, const OneShot& b) { return a.started < b.started; });
    }
    free->started = ++oneShotsStarted_;
    // Stored so that ApplyGain can work out the gain again later: volume 0.5 with scale 0.6 gives
    // 0.3. The scale has no upper limit.
    free->volumeScale = std::isnan(volumeScale) ? 1.0f : std::max(volumeScale, 0.0f);
    // This also stops the voice, which is what cuts off a shot that is still sounding.
    free->voice->SetBuffer(std::move(clip));
    free->voice->SetLooping(false);
    free->voice->SetPitch(pitch_);
    free->voice->SetGain(gain() * free->volumeScale);
    free->voice->Play();
}

void AudioSource::Pause() {
    voice_.Pause();
    for (auto& shot : oneShots_) shot.voice->Pause();
}

void AudioSource::UnPause() {
    // A seek while paused has already moved the voice, so the pending copy is dropped; otherwise a
    // later Play would start there instead of at the beginning. Tested before Resume, which
    // changes the state.
    if (voice_.state() == AudioVoice::State::Paused) startSamples_.reset();
    voice_.Resume();
    for (auto& shot : oneShots_) shot.voice->Resume();
}

void AudioSource::Stop() {
    voice_.Stop();
    for (auto& shot : oneShots_) shot.voice->Stop();
    startSamples_.reset();
}

bool AudioSource::isPlaying() const {
    const auto playing = [](const AudioVoice& voice) { return voice.state() == AudioVoice::State::Playing; };
    return playing(voice_) || std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& shot) { return playing(*shot.voice); });
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    voice_.SetLooping(loop);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) return;
    pitch_ = std::max(pitch, 0.0f);
    voice_.SetPitch(pitch_);
    for (auto& shot : oneShots_) shot.voice->SetPitch(pitch_);
}

void AudioSource::ApplyGain() {
    voice_.SetGain(gain());
    for (auto& shot : oneShots_) shot.voice->SetGain(gain() * shot.volumeScale);
}

// The last valid position is one less than the length: a clip of 88200 samples ends at 88199.
std::int64_t AudioSource::ClampToClip(std::int64_t samples) const {
    const std::int64_t last = clip() ? clip()->samples() - 1 : 0;
    return std::clamp<std::int64_t>(samples, 0, last);
}

std::int64_t AudioSource::timeSamples() const {
    if (!clip()) return 0;
    // A stopped voice has no position of its own, so the one waiting for Play is reported.
    if (voice_.state() == AudioVoice::State::Stopped) return startSamples_.value_or(0);
    return voice_.offset();
}

void AudioSource::SetTimeSamples(std::int64_t samples) {
    if (!clip()) return;
    const std::int64_t position = ClampToClip(samples);
    const AudioVoice::State state = voice_.state();
    // While paused both lines apply: Play will start from the position, and UnPause continues from
    // it. While playing the voice just jumps, and nothing is left for the next Play.
    if (state != AudioVoice::State::Playing) startSamples_ = position;
    if (state != AudioVoice::State::Stopped) voice_.SetOffset(position);
}

double AudioSource::time() const {
    return clip() ? static_cast<double>(timeSamples()) / clip()->frequency() : 0.0;
}

double AudioSource::heardTime() const {
    if (!clip()) return 0.0;
    if (voice_.state() == AudioVoice::State::Stopped) return time();
    return voice_.heardSeconds();
}

void AudioSource::SetTime(double seconds) {
    if (!clip() || std::isnan(seconds)) return;
    // Clamped as a double, so that a huge or infinite time cannot overflow the conversion to an
    // integer. On a 2 s clip at 44100 Hz, 10 s becomes 88200 here and 88199 in ClampToClip.
    const double samples = std::clamp(seconds * clip()->frequency(), 0.0, static_cast<double>(clip()->samples()));
    SetTimeSamples(static_cast<std::int64_t>(std::llround(samples)));
}

bool AudioSource::GetSpectrumData(float* samples, int count, int channel, FFTWindow window) {
    if (!samples || !SpectrumAnalyzer::IsValidCount(count)) {
        Log::Error("[Audio] GetSpectrumData needs a power of two from 64 to 8192 samples, not " + std::to_string(count));
        return false;
    }
    const std::span<float> out(samples, static_cast<std::size_t>(count));
    const auto& buffer = clip();
    // Silence is a valid result: the bins are zeroed and the call succeeds.
    if (!buffer || voice_.state() != AudioVoice::State::Playing || gain() == 0.0f || channel < 0 || channel >= buffer->channels()) {
        std::fill(out.begin(), out.end(), 0.0f);
        return true;
    }

    const std::span<const std::int16_t> data = buffer->data();
    const std::int64_t frames = static_cast<std::int64_t>(data.size()) / buffer->channels();
    const auto channels = static_cast<std::int64_t>(buffer->channels());
    const std::int64_t size = 2 * static_cast<std::int64_t>(count);
    // The window ends just before the current position. With count 64 and offset 100 it starts at
    // -28: 28 zeros, then frames 0 to 99.
    const std::int64_t first = voice_.offset() - size;
    spectrumInput_.resize(static_cast<std::size_t>(size));
    for (std::int64_t i = 0; i < size; ++i) {
        const std::int64_t frame = first + i;
        spectrumInput_[static_cast<std::size_t>(i)] =
            frame < 0 || frame >= frames ? 0.0f : PcmToFloat(data[static_cast<std::size_t>(frame * channels + channel)]) * gain();
    }
    // Made at the first request, so sources that never ask for a spectrum do not carry an
    // analyzer.
    if (!analyzer_) analyzer_ = std::make_unique<SpectrumAnalyzer>();
    return analyzer_->Analyze(spectrumInput_, window, out);
}

}  // namespace engine
