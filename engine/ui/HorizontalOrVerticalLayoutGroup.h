// Lines up the children of a UI element in a row or a column, with padding, spacing and alignment.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextDraw.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Children are anchored at the group's upper-left corner and placed one after another along the
// main axis. With childControl on an axis the group also sets their size from their layout sizes
// (LayoutUtility): preferred sizes shrink towards minimums when space is short, and space left
// over goes to flexible children (every child is at least 1 flexible with childForceExpand).
// Without it children keep their size; with childForceExpand they are then spread over slots.
// The canvas lays its groups out before each pass, parents first; Rebuild does it at once.
class HorizontalOrVerticalLayoutGroup : public Component {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { padding_ = padding; }
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }
    bool childControlWidth() const { return childControl_[0]; }
    void SetChildControlWidth(bool control) { childControl_[0] = control; }
    bool childControlHeight() const { return childControl_[1]; }
    void SetChildControlHeight(bool control) { childControl_[1] = control; }
    bool childForceExpandWidth() const { return childForceExpand_[0]; }
    void SetChildForceExpandWidth(bool expand) { childForceExpand_[0] = expand; }
    bool childForceExpandHeight() const { return childForceExpand_[1]; }
    void SetChildForceExpandHeight(bool expand) { childForceExpand_[1] = expand; }

    // Totals over the children along an axis (0 width, 1 height), padding included.
    float totalMinSize(int axis) const;
    float totalPreferredSize(int axis) const;
    float totalFlexibleSize(int axis) const;

    void Rebuild();

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

    void Awake() override { RectTransform::Of(gameObject()); }

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };

    std::vector<RectTransform*> Children() const;
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    // min, preferred and flexible totals.
    ChildSizes Totals(int axis) const;
    float AlignmentOn(int axis) const;
    float StartOffset(int axis, float requiredSpace) const;
    void LayOutAlong(int axis);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    bool vertical_;
    RectOffset padding_;
    float spacing_ = 0.0f;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::array<bool, 2> childControl_{false, false};
    std::array<bool, 2> childForceExpand_{true, true};
};

}  // namespace engine
