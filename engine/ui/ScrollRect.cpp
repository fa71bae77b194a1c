// A scroll view: the pointer drags its content inside the viewport, with bounds, inertia and the wheel.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

// Moves a content rectangle behind a view rectangle, with both measured in the view's local space.
// The drag and wheel handlers and LateUpdate work out a new anchored position, correct it with
// CalculateOffset where the movement type calls for it, and write it through
// SetContentAnchoredPosition. CalculateOffset reads stored bounds, so UpdateBounds has to run
// before it. LateUpdate also measures the speed during a drag, lets the content glide or spring
// back afterwards, and tells listeners what changed.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a drag past the edge shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The result grows towards viewSize without reaching it. In a view of 100, an overrun of 100
    // gives 1 - 1 / 1.55, so about 35 units show.
    const float shown = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
    return shown * viewSize * Mathf::Sign(overStretching);
}

// Critically damped spring towards target; speed is carried between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps the division below finite when elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame stays
    // stable. From 0 to 10 at rest, with smoothTime 0.1 and dt 0.02, x is 0.4, decay about 0.67
    // and the result about 0.62.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

// The saved bounds and position start at zero, so the copy's first LateUpdate sees a difference
// and notifies once its view has a size.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_) {}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content_);
    map.Remap(viewport_);
}

RectTransform& ScrollRect::ViewRect() { return viewport_ ? *viewport_ : RectTransform::Of(gameObject()); }

void ScrollRect::LayOutCanvas() {
    // Without a root canvas nothing is laid out, and callers measure the rectangles as they stand.
    if (Canvas* canvas = RectTransform::Of(gameObject()).rootCanvas()) canvas->ForceUpdateLayout();
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = ViewRect();
    const Rect viewRect = view.rect();
    viewBounds_ = {{viewRect.x, viewRect.y}, {viewRect.xMax(), viewRect.yMax()}};
    const RectTransform* content = content_.get();
    if (!content) {
        contentBounds_ = {};
        return;
    }
    const RectTransform::Placement at = view.placement();
    const auto corners = content->GetCanvasCorners();
    // Two opposite corners suffice for an unturned rectangle; the absolute size and the midpoint
    // make their order irrelevant.
    const auto low = at.ToLocal(corners[0]);
    const auto high = at.ToLocal(corners[2]);
    // If a corner cannot be converted, contentBounds_ keeps its last value while viewBounds_ is
    // already new.
    if (!low || !high) return;
    Vector2 size{std::abs(high->x - low->x), std::abs(high->y - low->y)};
    Vector2 centre = (*low + *high) * 0.5f;
    // Content smaller than the view counts as view-sized, kept where its pivot holds it.
    const Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (Along(excess, axis) <= 0.0f) continue;
        // Widens the bounds around the pivot. Content at 0..60 in a view of 100 has excess 40:
        // pivot 0 moves the centre from 30 to 50, giving 0..100, while pivot 1 moves it to 10,
        // giving -40..60.
        Along(centre, axis) -= Along(excess, axis) * (Along(content->pivot(), axis) - 0.5f);
        Along(size, axis) = Along(viewBounds_.size(), axis);
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that makes the content cover the view again after moving by delta; zero means
// no correction. Axes switched off stay zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType_ == MovementType::Unrestricted) return offset;
    const bool axes[] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float low = Along(contentBounds_.min, axis) + Along(delta, axis);
        const float high = Along(contentBounds_.max, axis) + Along(delta, axis);
        const float toLow = Along(viewBounds_.min, axis) - low;
        const float toHigh = Along(viewBounds_.max, axis) - high;
        // With the view at 0..100 and content at 0..300, a delta of 20 puts the low edge at 20 and
        // returns -20. Bounds are at least view-sized, so a gap can open at one end only, and the
        // tolerance ignores rounding noise.
        if (toLow < -0.001f) {
            Along(offset, axis) = toLow;
        } else if (toHigh > 0.001f) {
            Along(offset, axis) = toHigh;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // A locked axis keeps its present coordinate, so callers may pass a position that moves both.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position.x == current.x && position.y == current.y) return;
    content->SetAnchoredPosition(position);
    // Later offsets and the change check in LateUpdate need bounds that match the new position.
    UpdateBounds();
}

float ScrollRect::horizontalNormalizedPosition() { return NormalizedPosition(0); }

float ScrollRect::verticalNormalizedPosition() { return NormalizedPosition(1); }

float ScrollRect::NormalizedPosition(int axis) {
    LayOutCanvas();
    UpdateBounds();
    const float hidden = Along(contentBounds_.size(), axis) - Along(viewBounds_.size(), axis);
    // With nothing hidden there is no length to divide by, so the answer is one of the two ends.
    if (hidden <= 0.001f) return Along(viewBounds_.min, axis) > Along(contentBounds_.min, axis) ? 1.0f : 0.0f;
    // View 0..100 with content -50..250 hides 200 units, 50 of them before the view, which gives
    // 0.25.
    return (Along(viewBounds_.min, axis) - Along(contentBounds_.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content) return;
    LayOutCanvas();
    UpdateBounds();
    const float hidden = Along(contentBounds_.size(), axis) - Along(viewBounds_.size(), axis);
    // The inverse of NormalizedPosition: 0.25 of 200 hidden units puts the content's low edge 50
    // before the view's. The value is not clamped, so one outside 0..1 places the content past an
    // edge.
    const float contentMin = Along(viewBounds_.min, axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    const float target = Along(position, axis) + contentMin - Along(contentBounds_.min, axis);
    if (std::abs(Along(position, axis) - target) <= 0.01f) return;
    Along(position, axis) = target;
    // Written directly to the content, so this also works on an axis switched off for dragging.
    content->SetAnchoredPosition(position);
    // A leftover speed would carry the content away from the place just set.
    Along(velocity_, axis) = 0.0f;
    UpdateBounds();
}

// Ends a glide before any drag begins; dragging_ stays false until OnBeginDrag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    const auto cursor = ViewRect().ScreenPointToLocalPoint(eventData.position);
    if (!cursor) return;
    UpdateBounds();
    // Cursor and content position are stored as a pair, because OnDrag measures from both. If the
    // cursor has no local point, dragging_ stays unset and OnDrag ignores the gesture.
    pointerStartLocalCursor_ = *cursor;
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || !content_) return;
    const auto cursor = ViewRect().ScreenPointToLocalPoint(eventData.position);
    if (!cursor) return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up per event, so the rubber-band
    // reduction below does not accumulate.
    Vector2 position = contentStartPosition_ + (*cursor - pointerStartLocalCursor_);
    // The bounds describe the content where it is now, so the offset needs the step from there,
    // not from the drag's start.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (Along(offset, axis) == 0.0f) continue;
            // The offset has already put the content at the edge; this lets part of the overrun
            // show. Pulled 20 past the edge of a 100-unit view, it rests about 9.9 past it.
            Along(position, axis) -= RubberDelta(Along(offset, axis), Along(viewBounds_.size(), axis));
        }
    }
    SetContentAnchoredPosition(position);
}

// velocity_ is kept, so LateUpdate can continue the movement as a glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // The wheel turned away from the user shows what lies above: the content moves down.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        // With a single free axis the stronger wheel direction drives it: on a vertical view (3,
        // -1) becomes (0, 3).
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may run over here; LateUpdate pulls it back.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    // Clearing the state keeps a view enabled again from resuming an old drag or glide.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    // A zero delta asks how far the content is out of bounds right now.
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0.0f && (offset.sqrMagnitude() > 0.0f || velocity_.sqrMagnitude() > 0.0f)) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Along(velocity_, axis);
            if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0.0f) {
                const float from = Along(position, axis);
                // A wheel step this frame triples the spring time, so the pull back works more
                // gently against the wheel.
                const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                Along(position, axis) = SmoothDamp(from, from + Along(offset, axis), speed, smoothTime, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
            } else if (inertia_) {
                // The power makes the slowdown independent of frame rate: at 0.135, a speed of 400
                // falls to 54 after one second, however many frames that takes.
                speed *= std::pow(decelerationRate_, dt);
                // Decay alone only approaches zero, so slow speeds are cut to rest.
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                Along(position, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        const Vector2 measured = (content->anchoredPosition() - previousPosition_) / dt;
        // Blending evens out jumps between frames: at dt 0.02 the new measurement weighs 0.2.
        // Holding the pointer still before release therefore lets the speed die away.
        velocity_ = Vector2::Lerp(velocity_, measured, dt * 10.0f);
    }
    const Vector2 position = content->anchoredPosition();
    if (!(viewBounds_ == previousViewBounds_) || !(contentBounds_ == previousContentBounds_) ||
        position.x != previousPosition_.x || position.y != previousPosition_.y) {
        // Stored before listeners run, so a move made by a listener shows up as a difference next
        // frame.
        previousViewBounds_ = viewBounds_;
        previousContentBounds_ = contentBounds_;
        previousPosition_ = position;
        onValueChanged_.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

}  // namespace engine
