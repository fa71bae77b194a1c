// Uploading clip samples as OpenAL 16-bit buffers, read back in place where the device allows it.
#include "engine/audio/AudioBuffer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

// OpenAL Soft's buffer mapping (AL_SOFT_map_buffer; "SOFTX" while it was experimental): a
// buffer stored readable and persistently mapped lets the spectrum read the device's copy.
constexpr unsigned kMapRead = 0x1;
// Lets the buffer be played while it stays mapped, which is needed because mapped_ is kept until
// the destructor.
constexpr unsigned kMapPersistent = 0x4;

struct BufferMapping {
    using Storage = void(AL_APIENTRY*)(ALuint, ALenum, const ALvoid*, ALsizei, ALsizei, unsigned);
    using Map = void*(AL_APIENTRY*)(ALuint, ALsizei, ALsizei, unsigned);
    using Unmap = void(AL_APIENTRY*)(ALuint);
    Storage storage = nullptr;
    Map map = nullptr;
    Unmap unmap = nullptr;
};

// Gives all three functions or nothing, so callers need no further null checks. The query needs a
// current OpenAL context, so Upload calls it only after its device check.
std::optional<BufferMapping> Mapping() {
    if (!alIsExtensionPresent("AL_SOFT_map_buffer") && !alIsExtensionPresent("AL_SOFTX_map_buffer")) return std::nullopt;
    BufferMapping mapping{reinterpret_cast<BufferMapping::Storage>(alGetProcAddress("alBufferStorageSOFT")),
                          reinterpret_cast<BufferMapping::Map>(alGetProcAddress("alMapBufferSOFT")),
                          reinterpret_cast<BufferMapping::Unmap>(alGetProcAddress("alUnmapBufferSOFT"))};
    if (!mapping.storage || !mapping.map || !mapping.unmap) return std::nullopt;
    return mapping;
}

}  // namespace

std::shared_ptr<const AudioBuffer> AudioBuffer::Create(PcmClip clip) {
    return std::make_shared<const AudioBuffer>(std::move(clip));
}

std::shared_ptr<const AudioBuffer> AudioBuffer::Create(const AudioClip& clip) { return Create(ToPcm(clip)); }

// Rejects unusable clips before any OpenAL call, so a throwing constructor leaves no buffer
// behind. The clip's properties are copied into members first, because its samples may be moved
// out at the end.
AudioBuffer::AudioBuffer(PcmClip clip)
    : name_(clip.name()), channels_(clip.channels()), frequency_(clip.frequency()), samples_(clip.samples()) {
    if (samples_ == 0) throw std::invalid_argument("audio clip \"" + name_ + "\" has no samples");
    if (channels_ > 2) throw std::invalid_argument("audio clip \"" + name_ + "\" has more than two channels");
    // Upload narrows the byte count to ALsizei, so the limit is checked here in the wider type.
    if (clip.data().size() * sizeof(std::int16_t) > static_cast<std::size_t>(std::numeric_limits<ALsizei>::max()))
        throw std::invalid_argument("audio clip \"" + name_ + "\" is too long");
    Upload(clip.data());
    // Must follow Upload, which decides whether the device's copy is readable. Without a mapping,
    // including when there is no device, the samples are kept here so data() still works.
    if (!mapped_) own_ = std::move(clip).TakeData();
}

void AudioBuffer::Upload(const std::vector<std::int16_t>& data) {
    const AudioDevice* device = AudioDevice::current();
    // Without a live device the clip stays silent but is still constructed.
    if (!device || !AudioDevice::IsAlive(device->generation())) return;
    // Clears an error left by earlier calls, which would otherwise be taken for a failure of
    // alGenBuffers.
    alGetError();
    ALuint handle = 0;
    alGenBuffers(1, &handle);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("[Audio] Could not create a buffer for \"" + name_ + "\"; it will not be heard");
        return;
    }
    const ALenum format = channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    const auto bytes = static_cast<ALsizei>(data.size() * sizeof(std::int16_t));
    bool stored = false;
    if (const auto mapping = Mapping()) {
        mapping->storage(handle, format, data.data(), bytes, frequency_, kMapRead | kMapPersistent);
        // Storing and mapping can fail separately. If only the mapping fails, the buffer is still
        // playable and the constructor keeps its own samples.
        stored = alGetError() == AL_NO_ERROR;
        void* view = stored ? mapping->map(handle, 0, bytes, kMapRead | kMapPersistent) : nullptr;
        // Read back once: the device's copy is trusted only when it holds exactly the clip.
        if (alGetError() == AL_NO_ERROR && view && std::memcmp(view, data.data(), static_cast<std::size_t>(bytes)) == 0)
            mapped_ = static_cast<const std::int16_t*>(view);
        else if (view)
            mapping->unmap(handle);
        // Drops any error from the mapping attempt, so the final check does not discard a buffer
        // that was stored correctly.
        alGetError();
    }
    // The ordinary upload, for devices without the extension or when its storage call failed.
    if (!stored) alBufferData(handle, format, data.data(), bytes, frequency_);
    if (alGetError() != AL_NO_ERROR) {
        if (mapped_) Mapping()->unmap(handle);
        // Cleared so that the constructor keeps the samples itself.
        mapped_ = nullptr;
        alDeleteBuffers(1, &handle);
        Log::Warning("[Audio] Could not upload \"" + name_ + "\"; it will not be heard");
        return;
    }
    // Set only once the upload has succeeded. The generation ties the handle to this device, so
    // later calls can tell whether it still exists.
    handle_ = handle;
    generation_ = device->generation();
}

// Returns the kept samples if there is no mapping, otherwise the device's copy. A mapped view
// becomes empty once its device is gone, so callers must handle an empty span and not hold one
// beyond the device's life.
std::span<const std::int16_t> AudioBuffer::data() const {
    if (!mapped_) return own_;
    if (!AudioDevice::IsAlive(generation_)) return {};
    // samples_ counts per channel: 1,000 stereo samples make a span of 2,000 values.
    return {mapped_, static_cast<std::size_t>(samples_ * channels_)};
}

AudioBuffer::~AudioBuffer() {
    // A handle from a device that is gone must not be passed to OpenAL, where the same number
    // could belong to another buffer.
    if (handle_ != 0 && AudioDevice::IsAlive(generation_)) {
        const ALuint handle = handle_;
        if (mapped_) Mapping()->unmap(handle);
        alDeleteBuffers(1, &handle);
    }
}

}  // namespace engine
