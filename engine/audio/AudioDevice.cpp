// Opening OpenAL Soft devices, the real-time mixer of the silent device, and the mix capture.
#include "engine/audio/AudioDevice.h"

#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <thread>

namespace engine {

namespace {

// Opens the process's audio output and, for the two loopback modes, produces the mix itself. A
// system device is played by OpenAL, while a loopback device yields samples when asked: in Null
// mode a thread asks at the pace of the clock, in Loopback mode the caller asks through Render.
// Both ways end in State::Mix, which also feeds the capture under its mutex. gCurrent and the
// generation numbers tell buffers and voices whether the device they were made on is still the
// open one.
AudioDevice* gCurrent = nullptr;
// Raised before use, so the first device is generation 1 and 0 stays free to mean "made without a
// device". Numbers do not repeat: a voice of device 1 stays dead after device 2 opens.
std::uint64_t gLastGeneration = 0;

// Extension entry points exist only behind alcGetProcAddress, as plain addresses.
template <class Function>
Function ProcAddress(ALCdevice* device, const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

struct DeviceCloser {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct ContextDestroyer {
    void operator()(ALCcontext* context) const {
        // OpenAL refuses to destroy the current context, so it is released first.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

// How often the silent device's thread wakes to mix what real time asks for.
constexpr auto kMixerTick = std::chrono::milliseconds(5);
// The most the thread mixes in one call, so a long stall is caught up in bounded blocks.
constexpr std::int64_t kMixerBlock = 4096;

}  // namespace

// Holds the OpenAL objects and the data shared with the mixer thread. The thread keeps a raw
// pointer to it, so it has to outlive that thread.
struct AudioDevice::State {
    // Declared in teardown order, reversed: the mixer stops first, the device closes last.
    std::unique_ptr<ALCdevice, DeviceCloser> device;
    std::unique_ptr<ALCcontext, ContextDestroyer> context;
    // Set by OpenLoopback; stays null on a system device, which is how StartCapture recognises a
    // mix it cannot reach.
    LPALCRENDERSAMPLESSOFT render = nullptr;
    // Backs the span returned by Render. The mixer thread uses a block of its own.
    std::vector<float> block;

    // Guards capturing and capture, which the mixer thread and the main thread both touch. Mutable
    // so that the const readers can lock it.
    mutable std::mutex captureMutex;
    bool capturing = false;
    std::vector<float> capture;

    std::jthread mixer;

    // Mixes the next frames into the given block and appends them to the capture if one runs.
    // Rendering happens before the lock is taken, so readers of the capture wait for the copy at
    // most. The block holds two floats per frame: 735 frames give 1470 floats.
    void Mix(std::vector<float>& into, int frames) {
        into.resize(static_cast<std::size_t>(frames) * kChannels);
        render(device.get(), into.data(), frames);
        std::scoped_lock lock(captureMutex);
        if (capturing) capture.insert(capture.end(), into.begin(), into.end());
    }
};

AudioDevice::AudioDevice(AudioDeviceMode mode, const std::string& deviceName)
    : state_(std::make_unique<State>()), mode_(mode) {
    // Checked before gCurrent is written: a constructor that throws gets no destructor call, so
    // the device already open keeps its place.
    if (gCurrent) throw std::logic_error("an audio device is already open");
    gCurrent = this;
    generation_ = ++gLastGeneration;
    switch (mode) {
        case AudioDeviceMode::Default:
            OpenSystem(deviceName);
            break;
        case AudioDeviceMode::Null:
            if (OpenLoopback()) StartRealTimeMixer();
            break;
        case AudioDeviceMode::Loopback:
            OpenLoopback();
            break;
    }
    if (!isOpen()) Log::Error("[Audio] No audio device could be opened; sound is disabled");
}

// The mixer thread has to be gone before the context and device it renders from, and the context
// before its device, since OpenAL does not close a device that still has contexts.
AudioDevice::~AudioDevice() {
    if (state_->mixer.joinable()) {
        state_->mixer.request_stop();
        state_->mixer.join();
    }
    state_->context.reset();
    state_->device.reset();
    gCurrent = nullptr;
}

AudioDevice* AudioDevice::current() { return gCurrent; }

// Generation 0 fails at once, and so does a current device that failed to open, although it is
// registered in gCurrent.
bool AudioDevice::IsAlive(std::uint64_t generation) {
    return generation != 0 && gCurrent && gCurrent->generation_ == generation && gCurrent->isOpen();
}

// The context is stored last, after it was made current, so a non-null one means the device is in
// place too.
bool AudioDevice::isOpen() const { return state_->context != nullptr; }

void AudioDevice::OpenSystem(const std::string& deviceName) {
    std::unique_ptr<ALCdevice, DeviceCloser> device(alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str()));
    std::unique_ptr<ALCcontext, ContextDestroyer> context(device ? alcCreateContext(device.get(), nullptr) : nullptr);
    if (context && alcMakeContextCurrent(context.get())) {
        ALCint frequency = 0;
        alcGetIntegerv(device.get(), ALC_FREQUENCY, 1, &frequency);
        // The system may run at another rate than kFrequency; the default stays if the query
        // yields nothing.
        if (frequency > 0) frequency_ = frequency;
        state_->device = std::move(device);
        state_->context = std::move(context);
        return;
    }
    // The failed device is let go, context first, before the fallback opens another one.
    context.reset();
    device.reset();
    const std::string which = deviceName.empty() ? std::string("the default audio device") : "the audio device \"" + deviceName + "\"";
    Log::Warning("[Audio] Could not open " + which + "; playing on a silent device");
    // Recorded so that mode() reports the fallback and Render keeps refusing, as the mixer thread
    // pulls the samples from here on.
    mode_ = AudioDeviceMode::Null;
    if (OpenLoopback()) StartRealTimeMixer();
}

// Every early return leaves state_ untouched; the local owners close whatever was opened, context
// before device.
bool AudioDevice::OpenLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    const auto openLoopback = ProcAddress<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    if (!openLoopback) return false;
    std::unique_ptr<ALCdevice, DeviceCloser> device(openLoopback(nullptr));
    if (!device) return false;
    const auto isSupported = ProcAddress<LPALCISRENDERFORMATSUPPORTEDSOFT>(device.get(), "alcIsRenderFormatSupportedSOFT");
    const auto render = ProcAddress<LPALCRENDERSAMPLESSOFT>(device.get(), "alcRenderSamplesSOFT");
    if (!isSupported || !render || !isSupported(device.get(), kFrequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return false;
    // HRTF would colour the mix and make rendered samples depend on the machine's data files.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kFrequency, ALC_HRTF_SOFT, ALC_FALSE, 0};
    std::unique_ptr<ALCcontext, ContextDestroyer> context(alcCreateContext(device.get(), attributes));
    if (!context || !alcMakeContextCurrent(context.get())) return false;
    frequency_ = kFrequency;
    state_->render = render;
    state_->device = std::move(device);
    // From here isOpen() is true.
    state_->context = std::move(context);
    return true;
}

void AudioDevice::StartRealTimeMixer() {
    state_->mixer = std::jthread([state = state_.get()](std::stop_token stop) {
        using Clock = std::chrono::steady_clock;
        // The frames due are counted from this one start rather than per tick, so rounding and
        // late wake-ups do not add up: 5 ms asks for 220 frames (220.5 cut down), 10 ms for 441 in
        // total.
        const auto start = Clock::now();
        std::int64_t mixed = 0;
        std::vector<float> block;
        std::mutex sleepMutex;
        std::condition_variable_any wake;
        while (!stop.stop_requested()) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
            const std::int64_t due = elapsed * kFrequency / 1'000'000;
            // After a stall of one second 44100 frames are due: ten blocks of 4096 and one of
            // 3140.
            while (mixed < due) {
                const auto frames = std::min(due - mixed, kMixerBlock);
                state->Mix(block, static_cast<int>(frames));
                mixed += frames;
            }
            std::unique_lock lock(sleepMutex);
            // The predicate is never true, so the wait ends by the tick or by a stop request,
            // which wakes it at once instead of after the tick.
            wake.wait_for(lock, stop, kMixerTick, [] { return false; });
        }
    });
}

void AudioDevice::SetVolume(float volume) {
    if (std::isnan(volume)) return;
    volume_ = std::max(volume, 0.0f);
    if (IsAlive(generation_)) alListenerf(AL_GAIN, volume_);
}

// Null mode is refused because its thread already draws from the same device; a second reader
// would take frames out of its stream.
std::span<const float> AudioDevice::Render(int frames) {
    if (mode_ != AudioDeviceMode::Loopback || !isOpen() || frames <= 0) return {};
    state_->Mix(state_->block, frames);
    return state_->block;
}

bool AudioDevice::StartCapture() {
    if (!isOpen() || !state_->render) {
        Log::Warning("[Audio] This audio device's mix cannot be captured");
        return false;
    }
    // Earlier captured frames are kept, so calling this again adds to them.
    std::scoped_lock lock(state_->captureMutex);
    state_->capturing = true;
    return true;
}

bool AudioDevice::capturing() const {
    std::scoped_lock lock(state_->captureMutex);
    return state_->capturing;
}

// Returns a copy, since the mixer thread may grow the original as soon as the lock is released.
std::vector<float> AudioDevice::captured() const {
    std::scoped_lock lock(state_->captureMutex);
    return state_->capture;
}

std::int64_t AudioDevice::capturedFrames() const {
    std::scoped_lock lock(state_->captureMutex);
    return static_cast<std::int64_t>(state_->capture.size() / kChannels);
}

bool AudioDevice::SaveWav(const std::filesystem::path& file) const {
    // Held for the whole write: a running mixer waits in Mix meanwhile and then catches up with
    // the clock.
    std::scoped_lock lock(state_->captureMutex);
    return WavWriter::Write(file, state_->capture, kChannels, frequency_);
}

}  // namespace engine
