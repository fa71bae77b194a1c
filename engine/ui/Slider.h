// A UI control for a value in a range: a fill and a handle show it, a press or drag along it sets it.
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// The fill rectangle is stretched from the start of its parent to the value (or, when it holds a
// filled Image, filled to it); the handle's anchors sit at the value. A press or drag sets the
// value from where the pointer is along the handle's parent (the fill's parent without a handle).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    // Listeners added at run time belong to the original; the copy starts with none.
    Slider(const Slider& other);

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    // Values are rounded to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); listeners hear a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // The handle follows from the first pixel.
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals() const;
    void FollowPointer(const PointerEventData& eventData);
    int axis() const;
    bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    ObjectRef<RectTransform> fillRect_;
    ObjectRef<RectTransform> handleRect_;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
