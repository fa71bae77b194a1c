// A UI control for a value in a range: a fill and a handle show it, a press or drag along it sets it.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

// Keeps a value within a range and shows it through the anchors of a fill and a handle. Changes to
// the value go through Set, which limits and stores it, redraws, and then notifies if asked.
// Presses and drags reach Set by way of FollowPointer, which turns the pointer's place on the
// track into a fraction. Drawing and pointer reading both use axis and reversed, so they have to
// treat direction alike.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

Slider::Slider(const Slider& other)
    : Selectable(other),
      IDragHandler(other),
      IInitializePotentialDragHandler(other),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      direction_(other.direction_),
      value_(other.value_),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_) {}

void Slider::RemapReferences(const CloneMap& map) {
    // The base class remaps the target graphic, which the lines below do not cover.
    Selectable::RemapReferences(map);
    map.Remap(fillRect_);
    map.Remap(handleRect_);
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    // Passes the stored value through the new range: with the maximum lowered to 5, a value of 8
    // becomes 5 and listeners hear it.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::Clamped(float value) const {
    // Ordering the ends first allows a range that runs backwards, such as 10 to 0.
    float clamped = Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamped(value);
    const bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    // Comes last, so listeners find the new value stored and drawn. A listener that sets the same
    // value again causes no further call, since nothing changes.
    if (changed && notify) onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue_, maxValue_, normalized)); }

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range and draws it without notifying.
    Set(value_, false);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // Redrawing each frame picks up changes made outside the setters, such as a fill Image
    // switched to Filled.
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 low = Vector2::zero();
        Vector2 high = Vector2::one();
        auto* image = fill->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            // The image does the cutting here, so the anchors stay at the full parent.
            image->SetFillAmount(n);
        } else if (reversed()) {
            // A reversed fill grows from the far end: at 0.3 it spans 0.7 to 1, where a forward
            // one spans 0 to 0.3.
            Along(low, axis()) = 1.0f - n;
        } else {
            Along(high, axis()) = n;
        }
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 low = Vector2::zero();
        Vector2 high = Vector2::one();
        // Equal anchors along the axis pin the handle to one point; across it they span the whole
        // parent.
        Along(low, axis()) = Along(high, axis()) = reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { FollowPointer(eventData); }

void Slider::FollowPointer(const PointerEventData& eventData) {
    // Checked on every event, so a slider that becomes unusable during a drag stops following.
    if (!IsInteractable()) return;
    const RectTransform* moved = handleRect_ ? handleRect_.get() : fillRect_.get();
    // Anchors are fractions of the parent, so the parent is the track to measure against.
    const RectTransform* track = moved ? moved->parentRectTransform() : nullptr;
    if (!track) return;
    const auto local = track->ScreenPointToLocalPoint(eventData.position);
    const Rect area = track->rect();
    const float length = axis() == 0 ? area.width : area.height;
    // A track without length has no fraction to compute.
    if (!local || length <= 0.0f) return;
    // Measured from the rectangle's own edge, since local coordinates need not start there. With
    // area.x at -100 and width 200, a local x of -40 gives 60 / 200 = 0.3, or 0.7 when reversed.
    const float offset = axis() == 0 ? local->x - area.x : local->y - area.y;
    const float n = Mathf::Clamp01(offset / length);
    SetNormalizedValue(reversed() ? 1.0f - n : n);
}

}  // namespace engine
