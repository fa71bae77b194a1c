// RIFF/WAVE layout with little-endian fields written byte by byte, whatever the host order.
#include "engine/audio/WavWriter.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace engine {

namespace {

void Put16(std::vector<char>& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::vector<char>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The array of 5 is four characters and the terminator, which is left out of the file.
void PutTag(std::vector<char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// NaN becomes silence, as clamp would let it through and lround has no defined result for it.
// Scaling by 32767 keeps both signs symmetric: -1 gives -32767, and 0.5 gives 16384 after
// rounding.
std::int16_t ToPcm16(float sample) {
    const float clipped = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
}

}  // namespace

bool WavWriter::Write(const std::filesystem::path& file, std::span<const float> samples, int channels, int frequency) {
    constexpr std::uint32_t kBytesPerSample = 2;
    // Header bytes counted by the RIFF size field: 4 for WAVE, 24 for the fmt chunk, 8 for the
    // data tag and its size.
    constexpr std::uint32_t kHeaderBytes = 36;
    // The samples must make whole frames. The channel test comes first, so the remainder is never
    // taken by 0.
    if (channels < 1 || channels > 255 || frequency < 1 || samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Error("[Audio] Cannot write a WAV file of " + std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz");
        return false;
    }
    // Dividing the limit instead of multiplying the count avoids overflow, and keeps header plus
    // data within the 32-bit size fields.
    if (samples.size() > (std::numeric_limits<std::uint32_t>::max() - kHeaderBytes) / kBytesPerSample) {
        Log::Error("[Audio] Too much audio for a WAV file: " + file.string());
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    // Bytes of one frame across all channels: 4 for stereo. At 44100 Hz that makes a byte rate of
    // 176400 below.
    const auto blockAlign = static_cast<std::uint16_t>(channels * kBytesPerSample);

    std::vector<char> bytes;
    // The extra 8 are the RIFF tag and the size field itself, which that size does not count.
    bytes.reserve(kHeaderBytes + 8 + dataBytes);
    PutTag(bytes, "RIFF");
    Put32(bytes, kHeaderBytes + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, static_cast<std::uint16_t>(channels));
    Put32(bytes, static_cast<std::uint32_t>(frequency));
    Put32(bytes, static_cast<std::uint32_t>(frequency) * blockAlign);
    Put16(bytes, blockAlign);
    Put16(bytes, kBytesPerSample * 8);
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    // The cast to unsigned keeps the two's complement bits: -1 is written as ff ff.
    for (const float sample : samples) Put16(bytes, static_cast<std::uint16_t>(ToPcm16(sample)));

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Failures to open, write or flush all leave the stream in a failed state, so one test after
    // close covers them; testing before close could miss data still in the buffer.
    if (!out) {
        Log::Error("[Audio] Could not write the WAV file " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
