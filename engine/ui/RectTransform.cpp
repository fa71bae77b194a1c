// Rectangle of a UI element: anchors in its parent's rectangle, pivot, position and size in canvas units.
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 Rotate(Vector2 v, float degrees) {
    // Unrotated elements skip the trigonometry and keep their exact coordinates.
    if (degrees == 0.0f) return v;
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 Size(const Rect& rect) { return {rect.width, rect.height}; }

}  // namespace

// Scale comes first, then rotation, then the origin, and ToLocal undoes them in reverse. Local
// (10, 0) at scale 2, rotation 90 and origin (100, 50) lands on (100, 70).
Vector2 RectTransform::Placement::ToCanvas(Vector2 local) const {
    return origin + Rotate(Vector2::Scale(local, scale), rotation);
}

std::optional<Vector2> RectTransform::Placement::ToLocal(Vector2 canvasPoint) const {
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    const Vector2 unrotated = Rotate(canvasPoint - origin, -rotation);
    return Vector2{unrotated.x / scale.x, unrotated.y / scale.y};
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    // The size shrinks by the move, and the pivot shifts by the share that keeps the upper-right
    // corner in place. With size 100, position 0 and pivot 0.5, going from -50 to -30 gives size
    // 80 and position 10, and offsetMax is still 50.
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    // The mirror case: the size grows by the move and the pivot shifts by its own fraction of it.
    // From 50 to 70, size 100 becomes 120 and position 0 becomes 10, leaving offsetMin at -50.
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = Size(ParentRect());
    if (axis == Axis::Horizontal) {
        // The anchors' span is subtracted because SizeIn adds it back. In a parent 400 wide with
        // anchors at 0.25 and 0.75, a size of 150 needs a delta of -50. The result holds for the
        // parent's present size; a later resize changes the rectangle again.
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
}

// A canvas nested in another gives null here, so it is laid out by its anchors like other
// elements.
const Canvas* RectTransform::DrivingCanvas() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // The walk goes on to the top, each canvas replacing the last, so the highest one is returned.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) found = canvas;
    return found;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

Vector2 RectTransform::SizeIn(const Rect& parentRect) const {
    return Vector2::Scale(anchorMax_ - anchorMin_, Size(parentRect)) + sizeDelta_;
}

// The point that anchoredPosition is measured from: the pivot's fraction of the way between the
// anchors. The parent's corner is added because its rectangle starts at minus its pivot times its
// size. For x from -200 to 200, anchors at 0 and 1 and pivot 0.5, the point is 0.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 corner{parentRect.x, parentRect.y};
    const Vector2 low = corner + Vector2::Scale(anchorMin_, Size(parentRect));
    const Vector2 high = corner + Vector2::Scale(anchorMax_, Size(parentRect));
    return low + Vector2::Scale(high - low, pivot_);
}

Rect RectTransform::rect() const {
    const Canvas* canvas = DrivingCanvas();
    // The parent's rectangle is worked out through its own parents on each call, so a change
    // higher up shows at once and nothing needs refreshing.
    const Vector2 size = canvas ? canvas->size() : SizeIn(ParentRect());
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::localPosition() const {
    const Vector2 position = AnchorReference(ParentRect()) + anchoredPosition_;
    return {position.x, position.y, transform().localPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    anchoredPosition_ = Vector2(position) - AnchorReference(ParentRect());
    // The Transform is read back first so that its x and y survive; just the depth is written to
    // it.
    Vector3 local = transform().localPosition();
    local.z = position.z;
    transform().SetLocalPosition(local);
}

// Rotations add up and scales multiply down the hierarchy. A root canvas gets no special handling
// here, so a walk that starts at one needs its placement() and rect() for the first step.
std::pair<RectTransform::Placement, Rect> RectTransform::PlaceIn(const Placement& parent,
                                                                const Rect& parentRect) const {
    const Vector2 size = SizeIn(parentRect);
    const Vector3 scale = transform().localScale();
    Placement placement{parent.ToCanvas(AnchorReference(parentRect) + anchoredPosition_),
                        parent.rotation + transform().localRotation(),
                        Vector2::Scale(parent.scale, {scale.x, scale.y})};
    return {placement, Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}};
}

RectTransform::Placement RectTransform::placement() const {
    // Putting the origin at the pivot places the canvas's lower-left corner at (0, 0). At 800 by
    // 600 with pivot 0.5, the origin is (400, 300) and the rectangle starts at (-400, -300).
    if (const Canvas* canvas = DrivingCanvas()) return {Vector2::Scale(pivot_, canvas->size()), 0.0f, Vector2::one()};
    const RectTransform* parent = parentRectTransform();
    if (!parent) return PlaceIn(Placement{}, Rect{}).first;
    return PlaceIn(parent->placement(), parent->rect()).first;
}

void RectTransform::SetCanvasPosition(Vector2 canvasPoint) {
    const RectTransform* parent = parentRectTransform();
    if (!parent) {
        anchoredPosition_ = canvasPoint;
        return;
    }
    // A parent flattened on an axis has no inverse, so the element stays where it was.
    if (const auto local = parent->placement().ToLocal(canvasPoint)) {
        anchoredPosition_ = *local - AnchorReference(parent->rect());
    }
}

std::array<Vector2, 4> RectTransform::GetCanvasCorners() const {
    const Placement at = placement();
    const Rect r = rect();
    return {at.ToCanvas({r.x, r.y}), at.ToCanvas({r.x, r.yMax()}), at.ToCanvas({r.xMax(), r.yMax()}),
            at.ToCanvas({r.xMax(), r.y})};
}

// The point is brought into local units instead of the rectangle onto the canvas, so a rotated
// element is tested by its true outline. A flattened one contains nothing.
bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
    const auto local = placement().ToLocal(canvasPoint);
    return local && rect().Contains(*local);
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPixel) const {
    const Canvas* canvas = rootCanvas();
    if (!canvas) return std::nullopt;
    // Two steps: screen pixels to canvas units through the root canvas, then canvas units to this
    // element's own.
    return placement().ToLocal(canvas->ScreenToCanvasPoint(screenPixel));
}

}  // namespace engine
