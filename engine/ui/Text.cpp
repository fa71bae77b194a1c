// A UI text label (DejaVu, Noto CJK where it lacks a script) aligned in its rectangle, wrapped to its width.
#include "engine/ui/Text.h"

#include <cmath>
#include <string_view>

#include "engine/ui/CanvasDraw.h"
#include "engine/ui/Shadow.h"

namespace engine {

namespace {

// Fractions of the rectangle, from its top-left on the output, where the alignment point lies.
Vector2 AlignmentPoint(TextAnchor anchor) {
    // The anchor's value is read as row * 3 + column, so the enum must keep that order. Value 5 is
    // column 2, row 1, which gives {1.0, 0.5}: the right edge, halfway down.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

// Greedy wrap: a line takes words until the next one would make it wider than width. The whole
// candidate line is measured, not the sum of its words.
std::string WrapParagraph(RenderBackend& backend, std::string_view font, int size, float width,
                          std::string_view paragraph) {
    std::string out;
    std::string line;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        // For the last word find gives npos, which min turns into the paragraph's length; start
        // then passes that length and the loop ends. With "ab cd", end is 2, then 5, and start is
        // 3, then 6.
        const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        // The first word of a line is taken unmeasured, so a word wider than the rectangle still
        // gets a line and the loop moves on.
        if (line.empty()) {
            line = word;
            continue;
        }
        std::string candidate = line + " " + std::string(word);
        if (backend.MeasureText(font, size, candidate).x <= width) {
            line = std::move(candidate);
        } else {
            out += line + "\n";
            line = word;
        }
    }
    return out + line;
}

}  // namespace

const std::string& Text::Wrapped(RenderBackend& backend, int pixelSize, float width) {
    WrapKey key{text_, font_, pixelSize, width};
    if (key == wrapKey_) return wrapped_;
    std::string wrapped;
    bool first = true;
    for (const std::string_view paragraph : FontCache::SplitLines(text_)) {
        if (!first) wrapped += '\n';
        first = false;
        wrapped += WrapParagraph(backend, font_, pixelSize, width, paragraph);
    }
    // Key and result are replaced together after the measuring, so an exception there leaves the
    // earlier matching pair in place.
    wrapKey_ = std::move(key);
    wrapped_ = std::move(wrapped);
    return wrapped_;
}

void Text::Draw(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& rect, Color color) {
    if (text_.empty() || color.a <= 0.0f) return;
    const float scaleFactor = draw.space().scaleFactor();
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize_) * scaleFactor));
    const float scale = std::abs(at.scale.x);
    // The wrap width below is divided by scale, so zero has to be turned away here.
    if (pixelSize < 1 || scale <= 0.0f) return;

    const Rect area = draw.PixelRect(at, rect);
    // Text is measured before the scale is applied: 300 pixels at scale 2 wrap at 150.
    const std::string& lines = horizontalOverflow_ == HorizontalWrapMode::Wrap
                                   ? Wrapped(draw.backend(), pixelSize, area.width / scale)
                                   : text_;
    const Vector2 fraction = AlignmentPoint(alignment_);
    TextDraw text{.text = lines,
                  .position = {area.x + area.width * fraction.x, area.y + area.height * fraction.y},
                  .font = font_,
                  .size = pixelSize,
                  .color = color,
                  .anchor = alignment_,
                  .scale = scale};
    // Shadows are drawn first so that the text lies over them.
    for (const Shadow* effect : GetComponents<Shadow>()) {
        if (!effect->enabled()) continue;
        TextDraw copy = text;
        copy.color = effect->effectColor();
        copy.color.a *= color.a;
        for (const Vector2 offset : effect->Offsets()) {
            // Offsets count y upwards while the output counts it downwards, hence the sign. Offset
            // (1, -1) with scaleFactor 2 and scale 1.5 moves the copy by (3, 3).
            copy.position = text.position + Vector2{offset.x, -offset.y} * (scaleFactor * scale);
            draw.backend().DrawText(copy);
        }
    }
    draw.backend().DrawText(text);
}

}  // namespace engine
