// The one audio output of the process: a real device, a silent real-time one, or a loopback rendered on demand.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class AudioDeviceMode {
    Default,   // the system's output; falls back to Null with one warning when it cannot open
    Null,      // silent, mixed in real time by our own thread
    Loopback,  // mixed only by Render(), so tests and the headless game step audio with their frames
};

// Open it before creating buffers and sources; they bind to the device open at their creation
// and go quiet (never crash) once it is closed. Only one may be open at a time.
// All calls from the main thread.
class AudioDevice {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    // deviceName picks a system device in Default mode; empty means the system's choice.
    // Throws std::logic_error while another device is open.
    explicit AudioDevice(AudioDeviceMode mode = AudioDeviceMode::Default, const std::string& deviceName = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The open device, or null.
    static AudioDevice* current();
    // Whether objects made under `generation` may still touch OpenAL: their device is the open one.
    static bool IsAlive(std::uint64_t generation);

    // The mode in use: Null after a fallback.
    AudioDeviceMode mode() const { return mode_; }
    // False only when not even the silent device could be made; everything is then a no-op.
    bool isOpen() const;
    std::uint64_t generation() const { return generation_; }
    int frequency() const { return frequency_; }

    // Global output volume, 0 or more (the listener's gain); NaN is ignored.
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // Loopback only: mixes exactly `frames` stereo frames now and returns them (valid until the
    // next call); appended to the capture when capturing. Empty in other modes.
    std::span<const float> Render(int frames);

    // Keeps every mixed frame (interleaved stereo floats) from now on. Not available on a
    // system device, whose mix never reaches us: false and a warning there.
    bool StartCapture();
    bool capturing() const;
    std::vector<float> captured() const;
    std::int64_t capturedFrames() const;
    // Writes the capture as a 16-bit PCM stereo WAV file; false (logged) when it cannot.
    bool SaveWav(const std::filesystem::path& file) const;

private:
    struct State;

    void OpenSystem(const std::string& deviceName);
    bool OpenLoopback();
    void StartRealTimeMixer();

    std::unique_ptr<State> state_;
    AudioDeviceMode mode_;
    std::uint64_t generation_ = 0;
    int frequency_ = kFrequency;
    float volume_ = 1.0f;
};

}  // namespace engine
