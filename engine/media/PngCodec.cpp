// libpng's simplified interface, which converts every colour type and keeps its errors off longjmp.
#include "engine/media/PngCodec.h"

#include <png.h>

#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/media/FileBytes.h"

namespace engine {

namespace {

// Converts between PNG data and RGBA8 textures, in memory or through files. PngImage owns the
// libpng state for one read or one write and frees it on every way out, exceptions included. A
// read goes through BeginRead, which parses the header and checks the size, and only then are
// pixels allocated and decoded. A deferred load stops after the header and leaves a callback that
// runs the full load when the pixels are wanted.
class PngImage {
public:
    // libpng refuses an image whose version is not set; the other fields must start as zero, which
    // the member's initialiser sees to.
    PngImage() {
        image_.version = PNG_IMAGE_VERSION;
    }
    // Matters when a read is given up between begin and finish, as after RequireSize throws or in
    // LoadFileDeferred.
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image* get() { return &image_; }
    std::string message() const { return image_.message; }

private:
    png_image image_{};
};

void RequireSize(const png_image& info) {
    // Cast to libpng's unsigned type, so the comparison does not mix signs.
    constexpr auto limit = static_cast<png_uint_32>(PngCodec::kMaxDimension);
    if (info.width > limit || info.height > limit)
        throw std::runtime_error("Cannot load PNG: " + std::to_string(info.width) + "x" + std::to_string(info.height) +
                                 " is larger than " + std::to_string(PngCodec::kMaxDimension) + " pixels a side");
}

// Reads the header into `image`: the size, checked against the limit.
void BeginRead(PngImage& image, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw std::runtime_error("Cannot load PNG: no data");
    if (!png_image_begin_read_from_memory(image.get(), bytes.data(), bytes.size()))
        throw std::runtime_error("Cannot load PNG: " + image.message());
    RequireSize(*image.get());
}

}  // namespace

Texture PngCodec::Load(std::span<const std::uint8_t> bytes) {
    PngImage image;
    BeginRead(image, bytes);
    png_image* info = image.get();
    // Must be set between begin and finish: it picks the layout libpng converts to, and
    // PNG_IMAGE_SIZE depends on it.
    info->format = PNG_FORMAT_RGBA;
    // Four bytes a pixel: 2x3 pixels take 24 bytes, and the largest size allowed, 8192x8192, takes
    // 268435456.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(*info));
    // A row stride of 0 means rows packed without gaps, top row first, as Texture expects.
    if (!png_image_finish_read(info, nullptr, pixels.data(), 0, nullptr))
        throw std::runtime_error("Cannot load PNG: " + image.message());
    return Texture(static_cast<int>(info->width), static_cast<int>(info->height), std::move(pixels));
}

Texture PngCodec::LoadFile(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, "PNG file");
    return Load(bytes);
}

// The bytes read here serve only the header and are dropped on return; the painter opens the file
// again.
Texture PngCodec::LoadFileDeferred(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, "PNG file");
    PngImage image;
    BeginRead(image, bytes);
    const auto width = static_cast<int>(image.get()->width);
    const auto height = static_cast<int>(image.get()->height);
    // Captures by value, because the painter outlives this call.
    return Texture::Deferred(width, height, [file, width, height] {
        try {
            Texture loaded = LoadFile(file);
            // The texture's size is already fixed, so pixels of another size would make
            // Texture::pixels throw.
            if (loaded.width() == width && loaded.height() == height) return std::move(loaded).TakePixels();
        } catch (const std::runtime_error&) {
            // Changed since its size was read: shown as nothing rather than stopping the frame.
        }
        return std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    });
}

std::vector<std::uint8_t> PngCodec::Encode(const Texture& texture) {
    if (texture.width() < 1 || texture.height() < 1) throw std::runtime_error("Cannot encode PNG: empty texture");
    PngImage image;
    png_image* info = image.get();
    info->width = static_cast<png_uint_32>(texture.width());
    info->height = static_cast<png_uint_32>(texture.height());
    info->format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call only measures.
    if (!png_image_write_to_memory(info, nullptr, &size, 0, texture.pixels().data(), 0, nullptr))
        throw std::runtime_error("Cannot encode PNG: " + image.message());
    // The measured size is passed back in as the capacity of the buffer; the second call sets it
    // to the bytes written.
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(info, out.data(), &size, 0, texture.pixels().data(), 0, nullptr))
        throw std::runtime_error("Cannot encode PNG: " + image.message());
    out.resize(size);
    return out;
}

void PngCodec::SaveFile(const Texture& texture, const std::filesystem::path& file) {
    const auto bytes = Encode(texture);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a failure there still shows in the test below.
    out.close();
    if (!out) throw std::runtime_error("Cannot write PNG file " + file.string());
}

}  // namespace engine
