// OpenAL source calls, set up to play like a 2D engine's sources: no distance or direction.
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {

// Wraps one OpenAL source and the buffer it plays. The constructor takes a source from the open
// device and notes that device's generation; live() checks both before OpenAL is called, so a
// voice without a source, or whose device has closed, reads as stopped at 0 and ignores commands.
// The buffer is remembered even then, so the owner can still ask for its clip.
AudioVoice::AudioVoice() {
    const AudioDevice* device = AudioDevice::current();
    if (!device || !AudioDevice::IsAlive(device->generation())) return;
    // Clears any older error, so that the check below speaks for alGenSources alone.
    alGetError();
    ALuint handle = 0;
    alGenSources(1, &handle);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("[Audio] Out of audio sources; a source will not be heard");
        return;
    }
    handle_ = handle;
    generation_ = device->generation();
    // Listener-relative at the listener's place, without roll-off: heard the same wherever it is.
    alSourcei(handle_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(handle_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(handle_, AL_ROLLOFF_FACTOR, 0.0f);
    // Stereo clips reach the left and right outputs as they are, not re-panned as virtual speakers.
    if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(handle_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

// The source is deleted here, before the member buffer_ gives up its share of the buffer it was
// attached to. After the device has closed there is nothing left to delete.
AudioVoice::~AudioVoice() {
    if (!live()) return;
    const ALuint handle = handle_;
    alDeleteSources(1, &handle);
}

bool AudioVoice::live() const { return handle_ != 0 && AudioDevice::IsAlive(generation_); }

void AudioVoice::SetBuffer(std::shared_ptr<const AudioBuffer> buffer) {
    if (live()) {
        // OpenAL rejects a new buffer on a source that is playing or paused.
        alSourceStop(handle_);
        // A buffer's handle means something on its own device only; one from another generation is
        // replaced by 0, which detaches.
        const bool playable = buffer && buffer->handle() != 0 && buffer->generation() == generation_;
        alSourcei(handle_, AL_BUFFER, playable ? static_cast<ALint>(buffer->handle()) : 0);
    }
    // Replaced last, so the old buffer is held until the source no longer uses it.
    buffer_ = std::move(buffer);
}

void AudioVoice::Play() {
    if (live() && buffer_) alSourcePlay(handle_);
}

void AudioVoice::Pause() {
    if (state() == State::Playing) alSourcePause(handle_);
}

void AudioVoice::Resume() {
    // Playing a paused source continues it, but on a playing one the same call would start over,
    // and on a stopped one it would begin afresh.
    if (state() == State::Paused) alSourcePlay(handle_);
}

void AudioVoice::Stop() {
    if (live()) alSourceStop(handle_);
}

AudioVoice::State AudioVoice::state() const {
    if (!live()) return State::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(handle_, AL_SOURCE_STATE, &state);
    switch (state) {
        case AL_PLAYING: return State::Playing;
        case AL_PAUSED: return State::Paused;
        // Also covers a source that has not been played yet, which OpenAL reports as initial.
        default: return State::Stopped;
    }
}

void AudioVoice::SetGain(float gain) {
    if (live()) alSourcef(handle_, AL_GAIN, gain);
}

void AudioVoice::SetPitch(float pitch) {
    if (live()) alSourcef(handle_, AL_PITCH, pitch);
}

void AudioVoice::SetLooping(bool looping) {
    if (live()) alSourcei(handle_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

std::int64_t AudioVoice::offset() const {
    if (!live()) return 0;
    ALint samples = 0;
    alGetSourcei(handle_, AL_SAMPLE_OFFSET, &samples);
    return samples;
}

double AudioVoice::heardSeconds() const {
    if (!live() || !buffer_) return 0.0;
    // The device's own latency report, asked for once: every voice of the process shares it.
    using GetSourcedv = void(AL_APIENTRY*)(ALuint, ALenum, ALdouble*);
    static const GetSourcedv getLatency = alIsExtensionPresent("AL_SOFT_source_latency")
                                              ? reinterpret_cast<GetSourcedv>(alGetProcAddress("alGetSourcedvSOFT"))
                                              : nullptr;
    if (getLatency) {
        ALdouble offsetAndLatency[2] = {0.0, 0.0};
        getLatency(handle_, AL_SEC_OFFSET_LATENCY_SOFT, offsetAndLatency);
        // Offset 1.50 s with 0.04 s latency gives 1.46 s heard. Just after a start the latency is
        // the larger one, and the result stays at 0.
        return std::max(0.0, offsetAndLatency[0] - offsetAndLatency[1]);
    }
    // Without the extension the plain position is returned, with no latency taken off.
    ALfloat seconds = 0.0f;
    alGetSourcef(handle_, AL_SEC_OFFSET, &seconds);
    return static_cast<double>(seconds);
}

// On a playing source this jumps at once; on a stopped one OpenAL keeps the offset for the next
// play, which AudioSource::Play relies on.
void AudioVoice::SetOffset(std::int64_t samples) {
    if (live() && buffer_) alSourcei(handle_, AL_SAMPLE_OFFSET, static_cast<ALint>(samples));
}

}  // namespace engine
