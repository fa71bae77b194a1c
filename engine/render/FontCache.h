// TrueType fonts by name and size, a fallback font for scripts they lack, and an LRU of rasterised
// text lines as textures of one backend.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/media/Texture.h"
#include "engine/render/TextureHandle.h"

// SDL_ttf's font, kept out of this header.
struct _TTF_Font;

namespace engine {

class RenderBackend;

class FontCache {
public:
    // File names without ".ttf", from Debian's fonts-dejavu-core.
    static constexpr std::string_view kRegularFont = "DejaVuSans";
    static constexpr std::string_view kBoldFont = "DejaVuSans-Bold";
    // Japanese, Korean and Chinese, which DejaVu lacks; collections from Debian's fonts-noto-cjk.
    static constexpr std::string_view kRegularFallbackFont = "NotoSansCJK-Regular.ttc";
    static constexpr std::string_view kBoldFallbackFont = "NotoSansCJK-Bold.ttc";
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

    // A font name is a plain file name, without ".ttf" or with its own ".ttf", ".otf" or ".ttc":
    // anything that could leave the folders is refused with std::invalid_argument; a font found
    // nowhere throws std::runtime_error naming the file, the folders and the package.
    std::filesystem::path FindFont(std::string_view font) const;

    // The bold or regular fallback, after the weight of the font's name.
    static std::string_view FallbackFor(std::string_view font);
    // What a line is drawn with: the font when it has every glyph of the line, else its fallback
    // when that has them all and is installed (a missing one is logged once), else the font.
    std::string FontForLine(std::string_view font, int size, std::string_view line);
    // Code points of the text that the font drawing their line lacks: each would show as a box.
    std::u32string MissingGlyphs(std::string_view font, int size, std::string_view text);

    // Lines break at '\n' only; an empty text is one empty line.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // Box of the text at scale 1, each line in the font that draws it.
    Vector2 Measure(std::string_view font, int size, std::string_view text);
    // Distance from one line's top to the next one's, the largest of the faces drawing the text.
    int LineSkip(std::string_view font, int size, std::string_view text = {});
    // Height of one line's box, the tallest of the faces drawing the text.
    int LineHeight(std::string_view font, int size, std::string_view text = {});

    // One line in white over transparent, in the font FontForLine picks, to be tinted when drawn.
    // An empty line has no pixels: std::invalid_argument.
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
    // The face a line is drawn with: FontForLine's choice, a fallback at the size whose line is no
    // taller than the font's.
    ::_TTF_Font* LineFace(std::string_view font, int size, std::string_view line);
    // Whether the font has a glyph for every code point; remembered per font and code point.
    bool Covers(std::string_view font, int size, const std::u32string& points);

    RenderBackend& backend_;
    std::size_t textCapacity_;
    std::size_t rasterizedCount_ = 0;
    std::vector<std::filesystem::path> folders_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<TextLru> text_;
};

}  // namespace engine
