// PNG round trips exactly, any colour type loads as RGBA, and bad or oversized images are refused.
#include "engine/media/PngCodec.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

using engine::PngCodec;
using engine::Texture;
using testing_support::TempDir;

namespace {

// Builds small PNG streams by hand and with libpng, then checks how the codec decodes, rejects and
// defers them. The integer writer feeds the chunk writer, which in turn assembles header-only
// images for the size checks. One sample texture serves the round trip, truncation, file error and
// deferred tests. Deferred loading is driven through a cycle of read, release and read again, with
// the file on disk changed in between.
void PutUint32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A PNG chunk is length, type, data and CRC. The length counts the data alone, while the CRC
// covers type and data, so its start is taken after the length has been written.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutUint32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// A well-formed header announcing an RGBA image of the given size; the pixels never come.
std::vector<std::uint8_t> HeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    PutUint32(ihdr, width);
    PutUint32(ihdr, height);
    // Eight bits per channel, colour type 6 (RGBA), then the standard compression and filter
    // methods and no interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    PutChunk(png, "IHDR", ihdr);
    PutChunk(png, "IDAT", {});
    PutChunk(png, "IEND", {});
    return png;
}

// Six texels of four bytes. The alphas include 0, 4 and 128 beside non-zero colours, so
// premultiplying or clearing transparent texels would break the exact comparison.
const Texture kSample(3, 2, {255, 0,   0,   255, 0,   255, 0,  128, 0,  0,  255, 0,
                             1,   2,   3,   4,   250, 251, 252, 253, 90, 80, 70, 255});

}  // namespace

TEST(PngCodec, RoundTripIsExactThroughAFile) {
    TempDir dir;
    PngCodec::SaveFile(kSample, dir / "icon.png");
    const Texture loaded = PngCodec::LoadFile(dir / "icon.png");
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.pixels(), kSample.pixels());
    EXPECT_EQ(PngCodec::Encode(kSample), PngCodec::Encode(loaded));
}

TEST(PngCodec, GreyImageLoadsAsOpaqueRgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_GRAY;
    const std::uint8_t grey[] = {10, 200};
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call writes into a vector
    // of that size.
    ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, grey, 0, nullptr));
    std::vector<std::uint8_t> bytes(size);
    ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, grey, 0, nullptr));

    const Texture loaded = PngCodec::Load(bytes);
    // Grey 10 becomes 10, 10, 10 with alpha 255, since the source has no alpha channel.
    EXPECT_EQ(loaded.pixels(), (std::vector<std::uint8_t>{10, 10, 10, 255, 200, 200, 200, 255}));
}

TEST(PngCodec, RefusesBadData) {
    const auto valid = PngCodec::Encode(kSample);
    // The 40-byte cut keeps the signature (8 bytes) and the whole IHDR chunk (25) and ends 7 bytes
    // into the next chunk, so the header is readable but the pixels are not. The size cases carry
    // no pixel data, so their expected message can only come from a check on the header.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "no data"},
        {"text", {'n', 'o', 't', ' ', 'p', 'n', 'g'}, "Cannot load PNG"},
        {"cut short", {valid.begin(), valid.begin() + 40}, "Cannot load PNG"},
        {"too wide", HeaderOnly(PngCodec::kMaxDimension + 1, 1), "larger than 8192"},
        {"too tall", HeaderOnly(1, 100000), "larger than 8192"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            PngCodec::Load(c.bytes);
            // Without this a load that wrongly succeeds would pass unnoticed, as no exception
            // would reach the check below.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(PngCodec, FileErrors) {
    TempDir dir;
    EXPECT_THROW(PngCodec::LoadFile(dir / "absent.png"), std::runtime_error);
    EXPECT_THROW(PngCodec::SaveFile(kSample, dir / "no-such-folder" / "icon.png"), std::runtime_error);
}

TEST(PngCodec, ADeferredLoadReadsTheSizeNowAndThePixelsWhenAskedAgainAndAgain) {
    TempDir dir;
    PngCodec::SaveFile(kSample, dir / "icon.png");
    const Texture deferred = PngCodec::LoadFileDeferred(dir / "icon.png");
    EXPECT_EQ(deferred.width(), 3);
    EXPECT_EQ(deferred.height(), 2);
    EXPECT_EQ(deferred.pixels(), kSample.pixels());
    deferred.ReleasePixels();
    // The file is still intact, so a release costs only another read.
    EXPECT_EQ(deferred.pixels(), kSample.pixels());

    // Spoilt after its size was read: nothing shows, nothing throws in the middle of a frame.
    deferred.ReleasePixels();
    testing_support::WriteFile(dir / "icon.png", "not a picture any more");
    // The size learnt at load time still holds, giving 3 * 2 * 4 = 24 zero bytes, a fully
    // transparent picture.
    EXPECT_EQ(deferred.pixels(), std::vector<std::uint8_t>(3 * 2 * 4, 0));

    // A new deferred load has to read the size at once, so here the same spoilt file does throw.
    EXPECT_THROW(PngCodec::LoadFileDeferred(dir / "icon.png"), std::runtime_error);
    EXPECT_THROW(PngCodec::LoadFileDeferred(dir / "none.png"), std::runtime_error);
}
