// A scroll view: the pointer drags its content inside the viewport, with bounds, inertia and the wheel.
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// The content moves by its anchored position and is expected to sit unturned and unscaled in the
// viewport (the scroll view's own rectangle unless set; give it a RectMask2D to clip). Bounds
// keep the viewport covered: Clamped stops at them, Elastic lets a drag run over and springs back
// over `elasticity` seconds. Released, the content glides on and slows by decelerationRate per
// second, in real time. Normalized positions run 0..1 from the left and from the bottom.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    // Listeners added at run time belong to the original; the copy starts with none, at rest.
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // The share of the speed kept after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Canvas units per wheel step.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    // Lays the canvas out first, so content that just grew counts.
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(position, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(position, 1); }
    Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

    // Hears the normalized position after each frame in which the content or its bounds moved.
    UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void Awake() override { RectTransform::Of(gameObject()); }
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    RectTransform& ViewRect();
    void UpdateBounds();
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void LayOutCanvas();

    ObjectRef<RectTransform> content_;
    ObjectRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    UIEvent<Vector2> onValueChanged_;

    Vector2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_{};
    Vector2 contentStartPosition_{};
    Bounds viewBounds_{};
    Bounds contentBounds_{};
    Bounds previousViewBounds_{};
    Bounds previousContentBounds_{};
    Vector2 previousPosition_{};
};

}  // namespace engine
