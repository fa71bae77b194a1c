// Text through the engine's font cache, kept as coverage only.
#include "tools/artgen/TextMask.h"

#include "engine/render/FontCache.h"
#include "engine/render/HeadlessBackend.h"

namespace game::artgen {

// Draws a line of text with the engine's off-screen backend and keeps only the alpha of the
// result, as a mask the size of the glyph texture.
TextMask::TextMask() : backend_(std::make_unique<engine::HeadlessBackend>(engine::PixelSize{8, 8})) {}

// Defined here because the unique_ptr needs the complete HeadlessBackend to delete it, and the
// header only declares that class.
TextMask::~TextMask() = default;

Mask TextMask::Line(std::string_view text, int size) {
    const engine::Texture glyphs = backend_->fonts().Rasterize(engine::FontCache::kBoldFont, size, text);
    Mask mask(glyphs.width(), glyphs.height());
    // Pixels are four bytes with alpha last, so 255 becomes full coverage, 1.0.
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x)
            mask.at(x, y) = glyphs.pixels()[(static_cast<std::size_t>(y) * glyphs.width() + x) * 4 + 3] / 255.0f;
    return mask;
}

}  // namespace game::artgen
