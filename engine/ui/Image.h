// A UI picture: a sprite or a plain colour over the element's rectangle, whole or filled in part.
#pragma once

#include <optional>

#include "engine/media/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values, by method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    // Without a sprite the rectangle is filled with the colour.
    const std::optional<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // One of the Origin enumerations of the fill method, as a number.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    void SetFillOrigin(OriginHorizontal origin) { fillOrigin_ = static_cast<int>(origin); }
    void SetFillOrigin(OriginVertical origin) { fillOrigin_ = static_cast<int>(origin); }
    void SetFillOrigin(Origin360 origin) { fillOrigin_ = static_cast<int>(origin); }
    // Radial fills only.
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Filled images only; clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Fits the sprite inside the rectangle keeping its proportions, placed by the pivot.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // Sizes the rectangle to the sprite's pixels at 100 pixels per unit.
    void SetNativeSize();

    void Draw(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& rect, Color color) override;

private:
    Rect DrawnArea(const Rect& rect) const;
    void DrawPart(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& area, const Rect& part,
                  Color color) const;
    void DrawLinearFill(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& area,
                        Color color) const;
    void DrawRadialFill(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& area,
                        Color color) const;
    bool RadialCovers(Vector2 normalized) const;

    std::optional<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
