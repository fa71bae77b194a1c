// TrueType fonts by name and size, and an LRU of rasterised text lines as textures of one backend.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/media/Texture.h"
#include "engine/render/TextureHandle.h"

namespace engine {

class RenderBackend;

class FontCache {
public:
    // File names without ".ttf", from Debian's fonts-dejavu-core.
    static constexpr std::string_view kRegularFont = "DejaVuSans";
    static constexpr std::string_view kBoldFont = "DejaVuSans-Bold";
    static constexpr std::size_t kDefaultTextCapacity = 256;

    // Text textures are made by the backend, which owns this cache.
    explicit FontCache(RenderBackend& backend, std::size_t textCapacity = kDefaultTextCapacity);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Searched before the standard system folders. Drops the fonts and text opened so far.
    void SetFolders(std::vector<std::filesystem::path> folders);
    std::vector<std::filesystem::path> SearchFolders() const;
    static std::vector<std::filesystem::path> StandardFolders();

    // A font name is a plain file name: anything that could leave the folders is refused with
    // std::invalid_argument; a font found nowhere throws std::runtime_error naming the folders.
    std::filesystem::path FindFont(std::string_view font) const;

    // Lines break at '\n' only; an empty text is one empty line.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // Box of the text at scale 1.
    Vector2 Measure(std::string_view font, int size, std::string_view text);
    // Distance from one line's top to the next one's.
    int LineSkip(std::string_view font, int size);
    // Height of one line's box.
    int LineHeight(std::string_view font, int size);

    // One line in white over transparent, to be tinted when drawn. An empty line has no pixels:
    // std::invalid_argument.
    Texture Rasterize(std::string_view font, int size, std::string_view line);
    // The rasterised line as a texture, made once while it stays among the recently drawn.
    std::shared_ptr<TextureHandle> LineTexture(std::string_view font, int size, std::string_view line);

    std::size_t cachedTextCount() const;
    std::size_t textCapacity() const { return textCapacity_; }
    // At least 1; the least recently drawn lines go first when it shrinks.
    void SetTextCapacity(std::size_t capacity);
    // Lines rasterised into textures so far, to see the cache at work.
    std::size_t rasterizedCount() const { return rasterizedCount_; }

private:
    struct Fonts;
    struct TextLru;

    void TrimText();

    RenderBackend& backend_;
    std::size_t textCapacity_;
    std::size_t rasterizedCount_ = 0;
    std::vector<std::filesystem::path> folders_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<TextLru> text_;
};

}  // namespace engine
