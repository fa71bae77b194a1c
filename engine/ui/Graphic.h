// Base of everything a canvas draws: colour, whether it catches the pointer, and the draw hook.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class CanvasDraw;

// A graphic is drawn by the root canvas above it, in hierarchy order. It catches the pointer
// when raycastTarget is set, even while fully transparent, as input blockers rely on that.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Multiplies the colour when drawn; a control's transition sets it, leaving `color` to the game.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }
    Canvas* canvas() const { return rectTransform().rootCanvas(); }

    // Whether a point inside the rectangle (local units around the pivot) counts as a hit.
    virtual bool HitsLocalPoint(Vector2 local, const Rect& rect) const;
    // Draws at `at`; `color` is the colour with tint and opacity groups applied.
    virtual void Draw(const CanvasDraw& draw, const RectTransform::Placement& at, const Rect& rect,
                      Color color) = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    void Awake() override { RectTransform::Of(gameObject()); }

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
