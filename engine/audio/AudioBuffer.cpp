// Uploading clip samples as OpenAL float buffers.
#include "engine/audio/AudioBuffer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <limits>
#include <stdexcept>

namespace engine {

std::shared_ptr<const AudioBuffer> AudioBuffer::Create(AudioClip clip) {
    return std::make_shared<const AudioBuffer>(std::move(clip));
}

AudioBuffer::AudioBuffer(AudioClip clip) : clip_(std::move(clip)) {
    if (clip_.samples() == 0) throw std::invalid_argument("audio clip \"" + clip_.name() + "\" has no samples");
    if (clip_.channels() > 2) throw std::invalid_argument("audio clip \"" + clip_.name() + "\" has more than two channels");
    const std::size_t bytes = clip_.data().size() * sizeof(float);
    if (bytes > static_cast<std::size_t>(std::numeric_limits<ALsizei>::max()))
        throw std::invalid_argument("audio clip \"" + clip_.name() + "\" is too long");

    const AudioDevice* device = AudioDevice::current();
    if (!device || !AudioDevice::IsAlive(device->generation())) return;
    alGetError();
    ALuint handle = 0;
    alGenBuffers(1, &handle);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("[Audio] Could not create a buffer for \"" + clip_.name() + "\"; it will not be heard");
        return;
    }
    alBufferData(handle, clip_.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, clip_.data().data(),
                 static_cast<ALsizei>(bytes), clip_.frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &handle);
        Log::Warning("[Audio] Could not upload \"" + clip_.name() + "\"; it will not be heard");
        return;
    }
    handle_ = handle;
    generation_ = device->generation();
}

AudioBuffer::~AudioBuffer() {
    if (handle_ != 0 && AudioDevice::IsAlive(generation_)) {
        const ALuint handle = handle_;
        alDeleteBuffers(1, &handle);
    }
}

}  // namespace engine
