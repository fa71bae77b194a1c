// Drawing shared by every backend: the clip stack, frame bracketing and text layout.
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Fractions of the box that the anchor point sits at.
Vector2 AnchorFraction(TextAnchor anchor) {
    // Needs the anchors numbered row by row, three to a row: index 5 gives {1.0, 0.5}, the right
    // edge at half height.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

// The derived backend is not built yet at this point, so the cache may keep the reference but must
// not draw or make textures through it.
RenderBackend::RenderBackend() : fonts_(*this) {}

RenderBackend::~RenderBackend() = default;

void RenderBackend::BeginFrame(Color clear) {
    // Both the stack and the backend's own clip are reset, so a push left over from the last frame
    // cannot narrow this one.
    clips_.clear();
    ApplyClip(std::nullopt);
    Clear(clear);
}

void RenderBackend::DrawText(const TextDraw& text) {
    const auto lines = FontCache::SplitLines(text.text);
    // Holding the handles here keeps every line's texture alive until it is drawn, even if the
    // cache drops it while later lines are made. Empty lines keep a null entry, so the index still
    // counts them in the vertical position.
    std::vector<std::shared_ptr<TextureHandle>> textures;
    float width = 0.0f;
    for (const auto line : lines) {
        textures.push_back(line.empty() ? nullptr : fonts_.LineTexture(text.font, text.size, line));
        if (textures.back()) width = std::max(width, static_cast<float>(textures.back()->width()));
    }
    const float skip = static_cast<float>(fonts_.LineSkip(text.font, text.size, text.text)) * text.scale;
    // SplitLines gives at least one line, so the subtraction cannot wrap. Three lines with a skip
    // of 20 and a height of 24 make a box 64 high.
    const float height = skip * static_cast<float>(lines.size() - 1) +
                         static_cast<float>(fonts_.LineHeight(text.font, text.size, text.text)) * text.scale;
    width *= text.scale;

    const Vector2 anchor = AnchorFraction(text.anchor);
    const float left = text.position.x - width * anchor.x;
    const float top = text.position.y - height * anchor.y;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (!textures[i]) continue;
        const float lineWidth = static_cast<float>(textures[i]->width()) * text.scale;
        // Whole pixels keep glyph edges as sharp as they were rasterised.
        const Rect destination{std::round(left + (width - lineWidth) * anchor.x),
                               std::round(top + skip * static_cast<float>(i)), lineWidth,
                               static_cast<float>(textures[i]->height()) * text.scale};
        DrawTexture(*textures[i], {.destination = destination, .tint = text.color});
    }
}

Vector2 RenderBackend::MeasureText(std::string_view font, int size, std::string_view text) {
    return fonts_.Measure(font, size, text);
}

void RenderBackend::PushClip(const Rect& rect) {
    // Each entry is already cut down by those below it, so the top alone is the whole clip and
    // PopClip only has to reapply the one beneath.
    clips_.push_back(clips_.empty() ? rect : Rect::Intersection(clips_.back(), rect));
    ApplyClip(clips_.back());
}

void RenderBackend::PopClip() {
    if (clips_.empty()) throw std::logic_error("[Render] PopClip without a pushed clip rectangle");
    clips_.pop_back();
    ApplyClip(currentClip());
}

std::optional<Rect> RenderBackend::currentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

void RenderBackend::EndFrame() {
    if (!clips_.empty()) {
        // Only logged, since the next BeginFrame empties the stack anyway.
        Log::Warning("[Render] " + std::to_string(clips_.size()) +
                     " clip rectangle(s) still pushed at the end of the frame");
    }
    Present();
}

}  // namespace engine
