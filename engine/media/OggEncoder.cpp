// libvorbisenc VBR encoding with a fixed stream serial number.
#include "engine/media/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// libogg leaves the serial to the caller; a fixed one keeps the output reproducible.
constexpr int kStreamSerial = 0x52445545;
// The step of the loop in Encode, so it must stay above 0.
constexpr long kChunkFrames = 1024;

// The libvorbis and libogg states, set up and torn down in the order the libraries want.
class VorbisEncoding {
public:
    // The order matters: the analysis state is built from info_, and the block from the analysis
    // state.
    VorbisEncoding(int channels, int rate, float quality) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, rate, quality) != 0) {
            // A constructor that throws never gets its destructor run, so info_ is cleared here.
            vorbis_info_clear(&info_);
            throw std::invalid_argument("Vorbis cannot encode " + std::to_string(channels) + " channels at " +
                                        std::to_string(rate) + " Hz with quality " + std::to_string(quality));
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
    }
    // Reverse of the set-up: dsp_ still refers to info_ while it is cleared, so info_ goes last.
    ~VorbisEncoding() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The C structs hold pointers to each other and to heap memory; a copy would free it twice.
    VorbisEncoding(const VorbisEncoding&) = delete;
    VorbisEncoding& operator=(const VorbisEncoding&) = delete;

    // Call once, before the first WriteFrames. A Vorbis stream opens with exactly these three
    // packets, in this order.
    void WriteHeaders(std::vector<std::uint8_t>& out) {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Audio must begin on a page of its own.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) Append(page, out);
    }

    // frames == 0 marks the end of the stream.
    void WriteFrames(const float* interleaved, long frames, int channels, std::vector<std::uint8_t>& out) {
        if (frames > 0) {
            // libvorbis wants one array per channel, so the interleaved samples are split: in
            // stereo, frame 2 of channel 1 comes from index 2 * 2 + 1 = 5.
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
            for (long f = 0; f < frames; ++f)
                for (int c = 0; c < channels; ++c) buffer[c][f] = interleaved[f * channels + c];
        }
        // Reached for 0 frames too, since that count is how libvorbis learns that the input has
        // ended.
        vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
        Drain(out);
    }

private:
    // Moves whatever the analysis has ready through blocks, packets and pages. It may append
    // nothing: libvorbis holds samples back until a block is full, and libogg holds packets back
    // until a page is.
    void Drain(std::vector<std::uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is taken here because the bitrate manager hands them out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0) Append(page, out);
            }
        }
        // After the last packet no more data will come to fill a page, so the remainder is forced
        // out.
        if (ogg_stream_eos(&stream_))
            while (ogg_stream_flush(&stream_, &page) != 0) Append(page, out);
    }

    // The page points into memory of the stream state that later calls reuse, so its bytes are
    // copied at once.
    static void Append(const ogg_page& page, std::vector<std::uint8_t>& out) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

}  // namespace

std::vector<std::uint8_t> OggEncoder::Encode(const AudioClip& clip, float quality) {
    if (clip.channels() < 1 || clip.frequency() < 1) throw std::invalid_argument("an empty audio clip has no format");
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(quality >= -0.1f && quality <= 1.0f))
        throw std::invalid_argument("Vorbis quality must lie in -0.1..1, not " + std::to_string(quality));

    VorbisEncoding encoding(clip.channels(), clip.frequency(), quality);
    std::vector<std::uint8_t> out;
    encoding.WriteHeaders(out);
    const float* data = clip.data().data();
    const long frames = static_cast<long>(clip.samples());
    for (long done = 0; done < frames; done += kChunkFrames) {
        // The last chunk takes the remainder: 2500 frames go in as 1024, 1024 and 452.
        const long count = std::min(kChunkFrames, frames - done);
        encoding.WriteFrames(data + done * clip.channels(), count, clip.channels(), out);
    }
    // Without this call the samples still held back and the end-of-stream mark would be missing
    // from the output.
    encoding.WriteFrames(nullptr, 0, clip.channels(), out);
    return out;
}

}  // namespace engine
