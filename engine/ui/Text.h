// A UI text label (DejaVu, Noto CJK where it lacks a script) aligned in its rectangle, wrapped to its width.
#pragma once

#include <string>

#include "engine/render/FontCache.h"
#include "engine/render/TextDraw.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Lines break at '\n' and, while horizontalOverflow is Wrap, between words that would pass the
// rectangle's width (a single longer word runs over). Lines below the rectangle are still drawn.
// The text follows the element's scale (x) but not its turn.
class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // A font file name without ".ttf": FontCache::kRegularFont or kBoldFont.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    // In canvas units, so text grows with the canvas scale.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }

    void Draw(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& rect, Color color) override;

private:
    const std::string& Wrapped(RenderBackend& backend, int pixelSize, float width);

    std::string text_;
    std::string font_{FontCache::kRegularFont};
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;

    // The last wrap, kept while text, font, size and width stay the same.
    struct WrapKey {
        std::string text;
        std::string font;
        int size = 0;
        float width = 0.0f;
        bool operator==(const WrapKey&) const = default;
    };
    WrapKey wrapKey_;
    std::string wrapped_;
};

}  // namespace engine
