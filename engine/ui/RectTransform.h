// Rectangle of a UI element: anchors in its parent's rectangle, pivot, position and size in canvas units.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

// The anchored position and size are kept here; the object's Transform gives the element its
// local scale, z rotation and depth. The Transform's x and y are not used by the layout: move an
// element through its anchored position (or SetLocalPosition, which converts). A root canvas
// drives its own rectangle to the size of the output.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // Where an element sits on its canvas: a local point p lands on
    // origin + rotate(rotation, scale * p), in canvas units with y up.
    struct Placement {
        Vector2 origin{};
        // Degrees, counter-clockwise.
        float rotation = 0.0f;
        Vector2 scale = Vector2::one();

        Vector2 ToCanvas(Vector2 local) const;
        // Empty when an axis is scaled to 0: nothing can lie on a flattened element.
        std::optional<Vector2> ToLocal(Vector2 canvasPoint) const;
    };

    // The object's rectangle, added when it has none: every UI component sits on one.
    static RectTransform& Of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    // Fraction of the rectangle that position, rotation and scale are about; (0, 0) is the lower left.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    // The pivot's offset from the point the anchors give, in the parent's units.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    // The size beyond what the anchors span: the whole size for anchors that meet.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right one.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Keeps the anchors and sets sizeDelta so that the rectangle gets this size on the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own units around the pivot: (-pivot * size, size), y up.
    Rect rect() const;
    // The pivot in the parent rectangle's units, measured from the parent's pivot; z is the depth.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 position);

    Placement placement() const;
    // The pivot on the canvas, in canvas units.
    Vector2 canvasPosition() const { return placement().origin; }
    void SetCanvasPosition(Vector2 canvasPoint);
    // Lower left, upper left, upper right, lower right, in canvas units.
    std::array<Vector2, 4> GetCanvasCorners() const;
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;
    // A screen pixel (pointer positions) in this rectangle's own units, through its root canvas;
    // empty without a canvas or on a flattened element.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPixel) const;

    // The parent object's rectangle, if it has one.
    RectTransform* parentRectTransform() const;
    // The root canvas above (or on) this object.
    Canvas* rootCanvas() const;

    // For walks down the hierarchy: this element's placement and rectangle, given its parent's.
    std::pair<Placement, Rect> PlaceIn(const Placement& parent, const Rect& parentRect) const;

private:
    Vector2 SizeIn(const Rect& parentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRect() const;
    // The canvas that sizes this rectangle, when this is the rectangle of a root canvas.
    const Canvas* DrivingCanvas() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
