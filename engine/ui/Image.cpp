// A UI picture: a sprite or a plain colour over the element's rectangle, whole or filled in part.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Mathf.h"
#include "engine/ui/CanvasDraw.h"

namespace engine {

namespace {

// At least one texel across, centred where it was: a thin slice still shows the sprite's colour.
void AtLeastOneTexel(float& start, float& length) {
    if (length >= 1.0f) return;
    // The start moves back by half the shortfall: a length of 0.4 at 10 becomes a length of 1 at
    // 9.7, and the centre stays at 10.2.
    start += (length - 1.0f) * 0.5f;
    length = 1.0f;
}

// Unit vectors with y up. Bottom leaves the switch for the final return, which also gives a result
// for a number outside the enumeration.
Vector2 StartDirection(Image::Origin360 origin) {
    switch (origin) {
        case Image::Origin360::Right: return {1.0f, 0.0f};
        case Image::Origin360::Top: return {0.0f, 1.0f};
        case Image::Origin360::Left: return {-1.0f, 0.0f};
        case Image::Origin360::Bottom: break;
    }
    return {0.0f, -1.0f};
}

}  // namespace

// The clamp lets Draw take 1 as a whole picture and 0 as nothing to draw.
void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    // A sprite 64 pixels wide at 50 pixels per unit becomes 128 canvas units wide, given the
    // default of 100.
    const float toCanvas = Sprite::kDefaultPixelsPerUnit / sprite_->pixelsPerUnit();
    // The size delta equals the rectangle's size where the anchors meet; with anchors apart, their
    // span comes on top of it.
    rectTransform().SetSizeDelta({static_cast<float>(sprite_->rect().width) * toCanvas,
                                  static_cast<float>(sprite_->rect().height) * toCanvas});
}

Rect Image::DrawnArea(const Rect& rect) const {
    // An empty rectangle goes back unchanged before its height is used as a divisor.
    if (!preserveAspect_ || !sprite_ || rect.empty()) return rect;
    const float spriteRatio = static_cast<float>(sprite_->rect().width) / static_cast<float>(sprite_->rect().height);
    const Vector2 pivot = rectTransform().pivot();
    Rect area = rect;
    // The rectangle is wider than the sprite, so the height stays and the width shrinks. A square
    // sprite in 200 by 100 gets a width of 100; the spare 100 is shared out by the pivot, so 0.5
    // moves the area right by 50 and 0 leaves it at the left edge.
    if (rect.width / rect.height > spriteRatio) {
        area.width = rect.height * spriteRatio;
        area.x += (rect.width - area.width) * pivot.x;
    } else {
        area.height = rect.width / spriteRatio;
        area.y += (rect.height - area.height) * pivot.y;
    }
    return area;
}

void Image::Draw(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& rect, Color color) {
    const Rect area = DrawnArea(rect);
    if (area.empty()) return;
    // A simple image ignores the fill amount. A full fill takes the same path, which draws one
    // piece instead of many slices.
    if (type_ == Type::Simple || fillAmount_ >= 1.0f) {
        DrawPart(draw, at, area, area, color);
    } else if (fillAmount_ > 0.0f) {
        if (fillMethod_ == FillMethod::Radial360) {
            DrawRadialFill(draw, at, area, color);
        } else {
            DrawLinearFill(draw, at, area, color);
        }
    }
}

// The part's place within the area is turned into the same fraction of the sprite's pixels, so a
// partial fill uncovers the picture instead of squeezing it. The area must not be empty, as its
// sides are divisors; Draw returns before this for an empty one.
void Image::DrawPart(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& area, const Rect& part,
                     Color color) const {
    if (!sprite_) {
        draw.Fill(at, part, color);
        return;
    }
    const Sprite::PixelRect& texels = sprite_->rect();
    const auto width = static_cast<float>(texels.width);
    const auto height = static_cast<float>(texels.height);
    // Texel rows run down from the top while local y runs up.
    Rect source{static_cast<float>(texels.x) + (part.x - area.x) / area.width * width,
                static_cast<float>(texels.y) + (area.yMax() - part.yMax()) / area.height * height,
                part.width / area.width * width, part.height / area.height * height};
    // Just the source is widened; the part drawn on the canvas keeps its size.
    AtLeastOneTexel(source.x, source.width);
    AtLeastOneTexel(source.y, source.height);
    draw.DrawSprite(*sprite_, source, at, part, color);
}

void Image::DrawLinearFill(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& area,
                           Color color) const {
    Rect part = area;
    if (fillMethod_ == FillMethod::Horizontal) {
        part.width = area.width * fillAmount_;
        // Right and Top are both 1 in their enumerations, and other numbers fill from the left or
        // the bottom. With a width of 200 and an amount of 0.25, the part is 50 wide and starts
        // 150 in from the left when filling from the right.
        if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right)) part.x = area.xMax() - part.width;
    } else {
        part.height = area.height * fillAmount_;
        if (fillOrigin_ == static_cast<int>(OriginVertical::Top)) part.y = area.yMax() - part.height;
    }
    DrawPart(draw, at, area, part, color);
}

// The point is measured from the area's centre with half the width and half the height as 1, so
// the corners lie on the diagonals whatever the proportions.
bool Image::RadialCovers(Vector2 normalized) const {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    // The clamp keeps the cast within the four origins; a 7, for instance, counts as Left.
    const Vector2 start = StartDirection(static_cast<Image::Origin360>(std::clamp(fillOrigin_, 0, 3)));
    const float startAngle = std::atan2(start.y, start.x);
    const float pointAngle = std::atan2(normalized.y, normalized.x);
    // Clockwise on screen is clockwise here too: y runs up in local units.
    const float swept = fillClockwise_ ? startAngle - pointAngle : pointAngle - startAngle;
    // Repeat brings a negative sweep into one turn. Clockwise from Bottom at -90 degrees, a point
    // on the left at 180 gives -270, which wraps to 90, so it is covered once the amount passes
    // 0.25.
    return Mathf::Repeat(swept, kTurn) < fillAmount_ * kTurn;
}

// The wedge is cut into runs of whole output pixels, row by row, each drawn as a slice of the
// image; angles are taken in the rectangle's own proportions, so a half fill always splits it
// through the middle.
void Image::DrawRadialFill(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& area,
                           Color color) const {
    const Rect pixels = draw.PixelRect(at, area);
    // The 0.001 stops rounding noise from adding a column: 100.0005 pixels give 100. An area under
    // a pixel wide still gets one.
    const int columns = std::max(1, static_cast<int>(std::ceil(pixels.width - 0.001f)));
    const int rows = std::max(1, static_cast<int>(std::ceil(pixels.height - 0.001f)));
    // The area is divided evenly, so 10.4 pixels become 11 columns, each slightly narrower than a
    // pixel.
    const float columnWidth = area.width / static_cast<float>(columns);
    const float rowHeight = area.height / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        const float y = area.y + rowHeight * static_cast<float>(row);
        // Coverage is tested at the middle of each row and column. Four rows give -0.75, -0.25,
        // 0.25 and 0.75.
        const float ny = ((y + rowHeight * 0.5f) - (area.y + area.height * 0.5f)) / (area.height * 0.5f);
        int runStart = -1;
        // The loop goes one step past the last column, where covered stays false, to close a run
        // that reaches the right edge.
        for (int column = 0; column <= columns; ++column) {
            bool covered = false;
            if (column < columns) {
                const float x = area.x + columnWidth * (static_cast<float>(column) + 0.5f);
                covered = RadialCovers({(x - (area.x + area.width * 0.5f)) / (area.width * 0.5f), ny});
            }
            if (covered && runStart < 0) runStart = column;
            if (!covered && runStart >= 0) {
                // The run ends before the current column: a start of 3 and a column of 7 make four
                // columns. A row can hold two runs when the unfilled wedge lies between them.
                const Rect part{area.x + columnWidth * static_cast<float>(runStart), y,
                                columnWidth * static_cast<float>(column - runStart), rowHeight};
                DrawPart(draw, at, area, part, color);
                runStart = -1;
            }
        }
    }
}

}  // namespace engine
