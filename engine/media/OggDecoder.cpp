// libvorbisfile over an in-memory source; every link of a chained stream must share one format.
#include "engine/media/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/media/FileBytes.h"

namespace engine {

namespace {

// Decodes OGG Vorbis from memory into float or 16-bit clips, with this struct as the read position
// vorbisfile works on through the callbacks. DecodeAs opens the stream, has CheckStream refuse cut
// or mixed-format data, then tries DecodeInParts on several threads and falls back to one pass in
// order. ReadFrames is the shared step that hides the sample type. ProbeFile runs the same checks
// but decodes just the first block. The bytes are borrowed, so they must outlive the source and
// its stream.
struct MemorySource {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto& s = *static_cast<MemorySource*>(source);
    // Avoids dividing by zero below.
    if (size == 0) return 0;
    // Whole items only, as fread counts them: with 10 bytes left and items of 4, it copies 8 and
    // returns 2. At the end it returns 0.
    const std::size_t items = std::min(count, (s.bytes.size() - s.position) / size);
    std::memcpy(out, s.bytes.data() + s.position, items * size);
    s.position += items * size;
    return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& s = *static_cast<MemorySource*>(source);
    const auto size = static_cast<ogg_int64_t>(s.bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(s.position);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    // The end itself is a valid position, needed to measure the size; a refused seek leaves the
    // position as it was.
    if (target < 0 || target > size) return -1;
    s.position = static_cast<std::size_t>(target);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->position); }

std::string OpenError(int code) {
    switch (code) {
        case OV_ENOTVORBIS: return "not an OGG Vorbis stream";
        case OV_EBADHEADER: return "damaged Vorbis header";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EREAD: return "the data cannot be read";
        default: return "cannot open OGG Vorbis data (error " + std::to_string(code) + ")";
    }
}

// Ties the decoder's memory to a scope, so a throw or early return releases it. vorbisfile keeps a
// pointer to the source, which must therefore be declared before the stream and stay in place.
class OpenStream {
public:
    explicit OpenStream(MemorySource& source) {
        // No close callback, since the source owns nothing.
        const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
        // On failure vorbisfile has already released what it took.
        result_ = ov_open_callbacks(&source, &file_, nullptr, 0, callbacks);
    }
    ~OpenStream() {
        if (result_ == 0) ov_clear(&file_);
    }
    OpenStream(const OpenStream&) = delete;
    OpenStream& operator=(const OpenStream&) = delete;

    int result() const { return result_; }
    OggVorbis_File* get() { return &file_; }

private:
    OggVorbis_File file_{};
    int result_ = -1;
};

// A length read from a hostile header must not turn into a huge allocation up front.
constexpr ogg_int64_t kMaxReservedSamples = 1 << 26;

// Twice the largest OGG page, so the last whole page starts inside it.
constexpr std::size_t kTailBytes = 2 * 65536;

// Frees the sync buffer on each way out of EndsComplete.
class SyncState {
public:
    SyncState() { ogg_sync_init(&state_); }
    ~SyncState() { ogg_sync_clear(&state_); }
    SyncState(const SyncState&) = delete;
    SyncState& operator=(const SyncState&) = delete;

    ogg_sync_state* get() { return &state_; }

private:
    ogg_sync_state state_{};
};

std::runtime_error DecodeFailure(const std::string& name, const std::string& why) {
    return std::runtime_error("Cannot decode audio \"" + name + "\": " + why);
}

struct StreamFormat {
    int channels = 0;
    long rate = 0;
};

// What Decode needs before the samples: a whole Vorbis stream in one format across its links.
StreamFormat CheckStream(OpenStream& stream, std::span<const std::uint8_t> bytes, const std::string& name) {
    // Comes first, because the decoder can be queried only after a successful open.
    if (stream.result() != 0) throw DecodeFailure(name, OpenError(stream.result()));
    // A stream cut after its headers can still open, so its end is checked separately.
    if (!OggDecoder::EndsComplete(bytes))
        throw DecodeFailure(name, "the data is cut short: it does not reach the end of its stream");
    OggVorbis_File* vf = stream.get();
    const vorbis_info* first = ov_info(vf, 0);
    if (!first || first->channels < 1 || first->rate < 1) throw DecodeFailure(name, "no audio format");
    const StreamFormat format{first->channels, first->rate};
    // Link 0 set the format, so the loop starts at 1 and does nothing for an unchained stream. A
    // clip has a single channel count and rate, so links that differ cannot be joined.
    for (long link = 1; link < ov_streams(vf); ++link) {
        const vorbis_info* info = ov_info(vf, static_cast<int>(link));
        if (!info || info->channels != format.channels || info->rate != format.rate)
            throw DecodeFailure(name, "its chained streams change channels or sample rate");
    }
    return format;
}

// Float samples through ov_read_float, 16-bit ones through ov_read, which rounds and clips them.
template <class Sample>
long ReadFrames(OggVorbis_File* vf, int channels, std::vector<Sample>& data) {
    int section = 0;
    if constexpr (std::is_same_v<Sample, float>) {
        // The decoder hands out one array per channel in its own memory. The loops interleave them
        // into data at once, stereo becoming left 0, right 0, left 1, right 1. For an end or an
        // error they do not run, and the result goes back unchanged.
        float** pcm = nullptr;
        const long frames = ov_read_float(vf, &pcm, 4096, &section);
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c) data.push_back(pcm[c][f]);
        return frames;
    } else {
        std::array<std::int16_t, 4096> block{};
        const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
        // Asks for signed two-byte samples in the machine's own byte order, so the block can be
        // read directly as int16.
        const long bytes = ov_read(vf, reinterpret_cast<char*>(block.data()), static_cast<int>(sizeof block), bigEndian,
                                   2, 1, &section);
        // End (0) and error (negative) pass through, so callers handle both sample types alike.
        if (bytes <= 0) return bytes;
        const auto count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
        data.insert(data.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
        // Bytes become frames: 8192 bytes are 4096 samples, or 2048 stereo frames.
        return static_cast<long>(count) / channels;
    }
}

// A song decodes in parts side by side, each part by a reader of its own seeked to the part's
// first frame. vorbisfile seeks to the exact sample, so the parts join into what one pass gives.
constexpr ogg_int64_t kFramesPerPart = 44100 * 15;
constexpr unsigned kMaxParts = 4;

// Frames [first, first + count) into `out`; false when the reader could not give exactly those.
template <class Sample>
bool DecodePart(std::span<const std::uint8_t> bytes, int channels, ogg_int64_t first, ogg_int64_t count, Sample* out) {
    // Each part has its own position and decoder. The threads share only the bytes, which they
    // just read, and write to separate ranges of the output.
    MemorySource source{bytes};
    OpenStream stream(source);
    if (stream.result() != 0 || ov_pcm_seek(stream.get(), first) != 0) return false;
    std::vector<Sample> block;
    for (ogg_int64_t done = 0; done < count;) {
        block.clear();
        const long frames = ReadFrames(stream.get(), channels, block);
        if (frames == OV_HOLE) continue;
        // Running out before count is a failure too, as the part would leave a gap.
        if (frames <= 0) return false;
        // The last block may reach into the next part: with 300 frames wanted and 1024 decoded,
        // only 300 are copied.
        const ogg_int64_t take = std::min<ogg_int64_t>(frames, count - done);
        std::copy_n(block.begin(), take * channels, out + done * channels);
        done += take;
    }
    return true;
}

template <class Sample>
bool DecodeInParts(std::span<const std::uint8_t> bytes, OggVorbis_File* vf, int channels, ogg_int64_t total,
                   std::vector<Sample>& data) {
    // The smallest of the part limit, the core count (taken as 1 when unknown) and the number of
    // full 661500-frame stretches. On four cores, 2646000 frames give 4 parts and 882000 give 1.
    const auto parts = static_cast<ogg_int64_t>(std::min({kMaxParts, std::max(1u, std::thread::hardware_concurrency()),
                                                          static_cast<unsigned>(total / kFramesPerPart)}));
    // Returning false here leaves data empty for the single pass. Seeking is essential, and with a
    // single link the frame numbers refer to one stream.
    if (parts < 2 || ov_seekable(vf) == 0 || ov_streams(vf) != 1 || total * channels > kMaxReservedSamples) return false;
    // Sized before any thread starts, because the parts write through raw pointers that a later
    // growth would invalidate.
    data.resize(static_cast<std::size_t>(total * channels));
    const ogg_int64_t step = total / parts;
    std::vector<std::future<bool>> others;
    for (ogg_int64_t part = 1; part < parts; ++part) {
        const ogg_int64_t first = part * step;
        // The last part takes the rounding remainder: 1500001 frames in 2 parts split into 750000
        // and 750001.
        const ogg_int64_t count = part == parts - 1 ? total - first : step;
        others.push_back(std::async(std::launch::async, [=, &data] {
            return DecodePart(bytes, channels, first, count, data.data() + first * channels);
        }));
    }
    // The calling thread decodes the first part itself, so one thread fewer is started.
    bool whole = DecodePart(bytes, channels, 0, step, data.data());
    // get() stands first so that each part is waited for even after a failure; the other way
    // round, && would skip it and data could be cleared while a thread still writes.
    for (auto& other : others) whole = other.get() && whole;
    // The single pass appends, so it must start from an empty vector.
    if (!whole) data.clear();
    return whole;
}

template <class Sample>
BasicAudioClip<Sample> DecodeAs(std::span<const std::uint8_t> bytes, std::string name) {
    const auto fail = [&](const std::string& why) { return DecodeFailure(name, why); };
    if (bytes.empty()) throw fail("no data");

    MemorySource source{bytes};
    OpenStream stream(source);
    const auto [channels, rate] = CheckStream(stream, bytes, name);
    OggVorbis_File* vf = stream.get();

    std::vector<Sample> data;
    const ogg_int64_t total = ov_pcm_total(vf, -1);
    // The parts use readers of their own and only query vf, which still stands at the first frame
    // if this fails.
    if (total > 0 && DecodeInParts(bytes, vf, channels, total, data))
        return BasicAudioClip<Sample>(std::move(name), channels, static_cast<int>(rate), std::move(data));
    // Only saves regrowth: a longer stream, past 67108864 samples, grows as it decodes.
    if (total > 0 && total * channels <= kMaxReservedSamples) data.reserve(static_cast<std::size_t>(total * channels));

    for (;;) {
        const long frames = ReadFrames(vf, channels, data);
        // Zero is the normal end. OV_HOLE is negative as well, so it has to be tested before the
        // general error check.
        if (frames == 0) break;
        // A hole is lost sync in the middle; the decoder picks up after it.
        if (frames == OV_HOLE) continue;
        if (frames < 0) throw fail("damaged audio data (error " + std::to_string(frames) + ")");
    }
    return BasicAudioClip<Sample>(std::move(name), channels, static_cast<int>(rate), std::move(data));
}

}  // namespace

AudioClip OggDecoder::Decode(std::span<const std::uint8_t> bytes, std::string name) {
    return DecodeAs<float>(bytes, std::move(name));
}

// Decodes straight into 16-bit samples, so no full float copy is held in memory along the way.
PcmClip OggDecoder::DecodePcm(std::span<const std::uint8_t> bytes, std::string name) {
    return DecodeAs<std::int16_t>(bytes, std::move(name));
}

bool OggDecoder::EndsComplete(std::span<const std::uint8_t> bytes) {
    // Shorter data is taken whole, as last() must not ask for more than there is.
    const std::span<const std::uint8_t> tail = bytes.last(std::min(bytes.size(), kTailBytes));
    SyncState sync;
    char* buffer = ogg_sync_buffer(sync.get(), static_cast<long>(tail.size()));
    if (!buffer) return false;
    std::memcpy(buffer, tail.data(), tail.size());
    ogg_sync_wrote(sync.get(), static_cast<long>(tail.size()));
    // Skips what is not a whole page with a valid checksum, so a cut page does not count.
    bool ended = false;
    ogg_page page;
    // A positive step is a whole page, a negative one counts skipped bytes, and 0 means the data
    // is used up. Each page overwrites ended, so the last whole page decides: an end mark followed
    // by another page does not count.
    for (long step = ogg_sync_pageseek(sync.get(), &page); step != 0; step = ogg_sync_pageseek(sync.get(), &page))
        if (step > 0) ended = ogg_page_eos(&page) != 0;
    return ended;
}

bool OggDecoder::FileEndsComplete(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    // Reads only the tail: a file of 1000000 bytes is read from 868928, one under 131072 from its
    // start.
    const std::streamoff start = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(kTailBytes));
    std::vector<std::uint8_t> tail(static_cast<std::size_t>(size - start));
    in.seekg(start);
    in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
    // A short read sets the stream's fail state and counts as incomplete.
    return in && EndsComplete(tail);
}

AudioClip OggDecoder::DecodeFile(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, "audio file");
    // The clip is named after the file without folder or extension: "music/theme.ogg" becomes
    // "theme".
    return Decode(bytes, file.stem().string());
}

PcmClip OggDecoder::DecodePcmFile(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, "audio file");
    return DecodePcm(bytes, file.stem().string());
}

// Passing means the format and the end are sound and the first block decodes; damage further on
// shows only in a full decode.
void OggDecoder::ProbeFile(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, "audio file");
    const std::string name = file.stem().string();
    if (bytes.empty()) throw DecodeFailure(name, "no data");
    MemorySource source{bytes};
    OpenStream stream(source);
    CheckStream(stream, bytes, name);
    float** pcm = nullptr;
    int section = 0;
    // Starting as a hole makes the loop run at least once, then go on past real holes.
    long frames = OV_HOLE;
    while (frames == OV_HOLE) frames = ov_read_float(stream.get(), &pcm, 4096, &section);
    // Stricter than Decode, which returns an empty clip for a stream without samples.
    if (frames == 0) throw DecodeFailure(name, "no audio samples");
    if (frames < 0) throw DecodeFailure(name, "damaged audio data (error " + std::to_string(frames) + ")");
}

}  // namespace engine
