// OGG Vorbis decodes to the clip that was encoded: format, exact length, each channel's signal.
#include "engine/media/OggDecoder.h"

#include "engine/media/OggEncoder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cmath>
#include <numbers>

using engine::AudioClip;
using engine::OggDecoder;
using engine::OggEncoder;
using testing_support::TempDir;

namespace {

// A tone on the first channel, silence on the others, so a mixed-up channel order shows.
AudioClip Tone(int channels, int frequency, double seconds) {
    // Rounded and not cut off, so a product that falls just under a whole number does not lose a
    // frame.
    const auto frames = static_cast<std::size_t>(std::llround(seconds * frequency));
    std::vector<float> data(frames * static_cast<std::size_t>(channels), 0.0f);
    // Samples are interleaved, so f * channels is the first channel of frame f and the others keep
    // their zeros. The peak of 0.5 leaves room below full scale for coding errors.
    for (std::size_t f = 0; f < frames; ++f)
        data[f * channels] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440.0 * f / frequency));
    return AudioClip("tone", channels, frequency, std::move(data));
}

// Root mean square of one channel, a measure of its loudness: about 0.35 for the tone and 0 for
// silence. The clip must have at least one frame, or this divides zero by zero.
double Rms(const AudioClip& clip, int channel) {
    double sum = 0;
    for (std::int64_t f = 0; f < clip.samples(); ++f) {
        const double v = clip.data()[f * clip.channels() + channel];
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(clip.samples()));
}

// 1 when b follows a in time and shape.
double Correlation(const AudioClip& a, const AudioClip& b, int channel) {
    // The sum of products is divided by the strength of both signals, so loudness cancels out and
    // only shape and timing count. The loop runs over a, so b needs at least as many frames. A
    // fully silent channel would give zero divided by zero, which is why only the tone's channel
    // is compared.
    double ab = 0, aa = 0, bb = 0;
    for (std::int64_t f = 0; f < a.samples(); ++f) {
        const double x = a.data()[f * a.channels() + channel];
        const double y = b.data()[f * b.channels() + channel];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    return ab / std::sqrt(aa * bb);
}

// Copies byte for byte, zeros included, because WriteFile() is given text.
std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

// Vorbis is lossy, so samples are not compared one by one. Loudness, near silence on the second
// channel and correlation together catch a wrong level, swapped channels or a shift in time. The
// number of frames, 3 * 44100 = 132300, must still match exactly.
TEST(OggDecoder, DecodesWhatWasEncoded) {
    const AudioClip original = Tone(2, 44100, 3.0);
    const auto bytes = OggEncoder::Encode(original, 0.4f);
    const AudioClip decoded = OggDecoder::Decode(bytes, "song_Inst");

    EXPECT_EQ(decoded.name(), "song_Inst");
    EXPECT_EQ(decoded.channels(), 2);
    EXPECT_EQ(decoded.frequency(), 44100);
    EXPECT_EQ(decoded.samples(), original.samples());
    EXPECT_DOUBLE_EQ(decoded.length(), 3.0);
    EXPECT_NEAR(Rms(decoded, 0), Rms(original, 0), 0.02);
    EXPECT_LT(Rms(decoded, 1), 0.01);
    EXPECT_GT(Correlation(original, decoded, 0), 0.99);
}

TEST(OggDecoder, LengthsEitherSideOfAMinuteFromFiles) {
    TempDir dir;
    for (const double seconds : {59.0, 61.0}) {
        SCOPED_TRACE(seconds);
        const AudioClip original = Tone(1, 22050, seconds);
        testing_support::WriteFile(dir / "clip.ogg", AsText(OggEncoder::Encode(original, -0.1f)));
        const AudioClip decoded = OggDecoder::DecodeFile(dir / "clip.ogg");
        // Without a name passed in, the clip takes that of the file, less its extension.
        EXPECT_EQ(decoded.name(), "clip");
        EXPECT_EQ(decoded.samples(), original.samples());
        EXPECT_DOUBLE_EQ(decoded.length(), seconds);
    }
}

TEST(OggDecoder, RefusesWhatIsNotOggVorbis) {
    const auto valid = OggEncoder::Encode(Tone(1, 22050, 0.5), 0.0f);
    // The error is a part of the expected message. The first 100 bytes of a valid stream contain
    // its 58 byte identification page but not all the headers, so that case is recognised as
    // Vorbis and fails later, with a message that names the clip.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "no data"},
        {"text", {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'}, "not an OGG Vorbis stream"},
        {"png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13}, "not an OGG Vorbis stream"},
        {"cut in the headers", {valid.begin(), valid.begin() + 100}, "Cannot decode audio \"cut in the headers\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            OggDecoder::Decode(c.bytes, c.name);
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(OggDecoder, MissingFileIsAnError) {
    TempDir dir;
    EXPECT_THROW(OggDecoder::DecodeFile(dir / "absent.ogg"), std::runtime_error);
}

// vorbisfile decodes the part before a cut as if it were the whole song; the stream's end is what tells.
TEST(OggDecoder, AStreamCutShortIsRefused) {
    TempDir dir;
    const auto valid = OggEncoder::Encode(Tone(1, 22050, 3.0), 0.0f);
    const std::string text = AsText(valid);
    // An Ogg page starts with the letters OggS, so the last match marks where the final page
    // begins. It must lie past 0, or the cut between two pages would leave no bytes at all.
    const std::size_t lastPage = text.rfind("OggS");
    ASSERT_NE(lastPage, std::string::npos);
    ASSERT_GT(lastPage, 0u);
    // Bytes after the end do not make a stream incomplete, but one byte missing from the last page
    // does. The cut between two pages is the hardest to notice, since all the pages left are
    // whole.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool complete;
    } cases[] = {
        {"whole", valid, true},
        {"whole with bytes after its end", [&] { auto b = valid; b.insert(b.end(), 100, 0x55); return b; }(), true},
        {"cut at 80 %", {valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(valid.size() * 8 / 10)}, false},
        {"cut between two pages", {valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(lastPage)}, false},
        {"last byte missing", {valid.begin(), valid.end() - 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OggDecoder::EndsComplete(c.bytes), c.complete);
        testing_support::WriteFile(dir / "clip.ogg", AsText(c.bytes));
        // The check on a file must agree with the check on the same bytes in memory.
        EXPECT_EQ(OggDecoder::FileEndsComplete(dir / "clip.ogg"), c.complete);
        if (c.complete) {
            EXPECT_NO_THROW(OggDecoder::Decode(c.bytes, c.name));
            continue;
        }
        try {
            OggDecoder::Decode(c.bytes, c.name);
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            // The message has to say that the stream was cut short, so this is not mistaken for
            // data of the wrong kind.
            EXPECT_NE(std::string(e.what()).find("cut short"), std::string::npos) << e.what();
        }
    }
    // For a missing file the check answers false, whereas DecodeFile() throws.
    EXPECT_FALSE(OggDecoder::FileEndsComplete(dir / "absent.ogg"));
}

// Decoding straight to 16 bits must give exactly the samples that decoding to floats and then
// calling ToPcm() gives, so both routes have to round and clip alike.
TEST(OggDecoder, SixteenBitsAreTheFloatSamplesRoundedAndClipped) {
    const AudioClip original = Tone(2, 44100, 1.0);
    const auto bytes = OggEncoder::Encode(original, 0.4f);
    const AudioClip floats = OggDecoder::Decode(bytes, "song_Inst");
    const engine::PcmClip pcm = OggDecoder::DecodePcm(bytes, "song_Inst");
    EXPECT_EQ(pcm.name(), "song_Inst");
    EXPECT_EQ(pcm.channels(), 2);
    EXPECT_EQ(pcm.frequency(), 44100);
    ASSERT_EQ(pcm.data().size(), floats.data().size());
    EXPECT_EQ(pcm.data(), engine::ToPcm(floats).data());
}

// Samples are scaled by 32768, and halves go to the even neighbour: 1.5 becomes 2, 0.5 becomes 0
// and -2.5 becomes -2. Full scale 1.0 would be 32768, one more than 16 bits hold, so it clips to
// 32767, while -1.0 fits as -32768. NaN becomes 0.
TEST(AudioClip, ToPcmRoundsToTheNearestEvenStepAndClipsAtFullScale) {
    struct Case {
        float in;
        std::int16_t out;
    };
    const Case cases[] = {{0.0f, 0},         {0.5f, 16384},     {-0.5f, -16384},   {1.0f, 32767},
                          {1.5f, 32767},     {-1.0f, -32768},   {-2.0f, -32768},   {1.5f / 32768.0f, 2},
                          {0.5f / 32768.0f, 0},  {-2.5f / 32768.0f, -2}, {std::nanf(""), 0}};
    for (const Case& c : cases) {
        const engine::PcmClip pcm = engine::ToPcm(AudioClip("c", 1, 8000, {c.in}));
        EXPECT_EQ(pcm.data()[0], c.out) << c.in;
        // The way back divides by 32768 as well, so a clipped 32767 returns as slightly less than
        // 1.
        EXPECT_FLOAT_EQ(engine::PcmToFloat(c.out), static_cast<float>(c.out) / 32768.0f);
    }
}

// A song long enough to be decoded in parts comes out sample for sample as vorbisfile's own
// single pass reads it.
TEST(OggDecoder, ALongSongDecodedInPartsEqualsOnePass) {
    TempDir dir;
    // 32 seconds in stereo make 1411200 frames, or 2822400 samples.
    const auto bytes = OggEncoder::Encode(Tone(2, 44100, 32.0), 0.1f);
    const auto file = dir / "long_Inst.ogg";
    testing_support::WriteFile(file, AsText(bytes));

    std::vector<std::int16_t> onePass;
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen(file.c_str(), &vf), 0);
    std::array<std::int16_t, 4096> block{};
    int section = 0;
    // The arguments ask for little-endian, 2 byte, signed samples, which are stored directly as
    // int16 and so suit a little-endian machine. ov_read() returns a count of bytes, hence got / 2
    // samples; 0 means the end, and a negative value reports a fault in the data and adds nothing.
    for (long got; (got = ov_read(&vf, reinterpret_cast<char*>(block.data()), sizeof block, 0, 2, 1, &section)) != 0;)
        if (got > 0) onePass.insert(onePass.end(), block.begin(), block.begin() + got / 2);
    // This also closes the file that ov_fopen() opened.
    ov_clear(&vf);

    const engine::PcmClip clip = OggDecoder::DecodePcmFile(file);
    ASSERT_EQ(clip.data().size(), onePass.size());
    // A plain true or false check keeps a failure from printing the contents of both huge vectors.
    EXPECT_TRUE(clip.data() == onePass);
}
