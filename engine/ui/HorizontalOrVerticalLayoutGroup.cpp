// Lines up the children of a UI element in a row or a column, with padding, spacing and alignment.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {

// Measures the children and places them one axis at a time, 0 for x and width, 1 for y and height.
// SizesOf gives one child's sizes, and Totals combines them both for LayOutAlong and for the sizes
// the group reports. Across the main axis LayOutAlong fits each child on its own; along it, the
// children share the group's length. SetChildAlongAxis then writes each result to the child.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

}  // namespace

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    const Transform& node = transform();
    for (int i = 0; i < node.childCount(); ++i) {
        auto* child = node.GetChild(i).gameObject().GetComponent<RectTransform>();
        if (child && LayoutUtility::TakesPart(*child)) children.push_back(child);
    }
    return children;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child,
                                                                                     int axis) const {
    ChildSizes sizes{};
    if (childControl_[axis]) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // A child the group does not size counts with the size it has.
        Vector2 size = child.sizeDelta();
        sizes = {Along(size, axis), Along(size, axis), 0.0f};
    }
    // A child that asks for no flexible space gets a share of 1, while one that asks for 2 keeps
    // its 2.
    if (childForceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    const float padding = axis == 0 ? padding_.horizontal() : padding_.vertical();
    // Sizes add up along the main axis, y for a vertical group and x otherwise; across it the
    // largest child decides.
    const bool mainAxis = (axis == 1) == vertical_;
    ChildSizes total{0.0f, 0.0f, 0.0f};
    const std::vector<RectTransform*> children = Children();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (mainAxis) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    if (mainAxis && children.size() > 1) {
        // Spacing goes only between children: three of them with spacing 10 add 20.
        const float gaps = spacing_ * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += padding;
    // Keeps preferred from falling below min, so the range LayOutAlong divides by is not negative.
    total.preferred = std::max(total.preferred + padding, total.min);
    return total;
}

float HorizontalOrVerticalLayoutGroup::totalMinSize(int axis) const { return Totals(axis).min; }
float HorizontalOrVerticalLayoutGroup::totalPreferredSize(int axis) const { return Totals(axis).preferred; }
float HorizontalOrVerticalLayoutGroup::totalFlexibleSize(int axis) const { return Totals(axis).flexible; }

float HorizontalOrVerticalLayoutGroup::AlignmentOn(int axis) const {
    const int index = static_cast<int>(childAlignment_);
    // Relies on TextAnchor values running in rows of three: index 5 gives 5 % 3 = 2, so 1.0 on x,
    // and 5 / 3 = 1, so 0.5 on y.
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const float padding = axis == 0 ? padding_.horizontal() : padding_.vertical();
    // A width of 200 with padding 10 on both sides and 100 required leaves 80; at alignment 0.5
    // the start is 10 + 40 = 50.
    const float surplus = Along(RectTransform::Of(gameObject()).rect(), axis) - (requiredSpace + padding);
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOn(axis);
}

void HorizontalOrVerticalLayoutGroup::Rebuild() {
    // Widths are set before heights are measured, so a height that depends on a width uses the new
    // one.
    LayOutAlong(0);
    LayOutAlong(1);
}

void HorizontalOrVerticalLayoutGroup::LayOutAlong(int axis) {
    const float size = Along(RectTransform::Of(gameObject()).rect(), axis);
    const float padding = axis == 0 ? padding_.horizontal() : padding_.vertical();
    const std::vector<RectTransform*> children = Children();
    if ((axis == 1) != vertical_) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // With 180 of inner space, a child preferring 120 gets 120, or the full 180 if it is
            // flexible. A minimum above 180 wins, and the child then overflows.
            const float required = Mathf::Clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = StartOffset(axis, required);
            if (childControl_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                Vector2 own = child->sizeDelta();
                SetChildAlongAxis(*child, axis, start + (required - Along(own, axis)) * AlignmentOn(axis),
                                  Along(own, axis));
            }
        }
        return;
    }

    const ChildSizes total = Totals(axis);
    float position = axis == 0 ? padding_.left : padding_.top;
    float perFlexible = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f) {
            // StartOffset adds the padding itself, so it is taken out of the total here.
            position = StartOffset(axis, total.preferred - padding);
        } else {
            perFlexible = surplus / total.flexible;
        }
    }
    // Goes from 0 at the minimum sizes to 1 at the preferred ones: min 100, preferred 200 and size
    // 150 give 0.5. Equal totals take 1, which avoids dividing by 0.
    const float shrink =
        total.min == total.preferred ? 1.0f : Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        // A surplus of 60 over a flexible total of 3 gives 20 per share, so a child with 2 shares
        // grows by 40.
        const float slot = Mathf::Lerp(sizes.min, sizes.preferred, shrink) + sizes.flexible * perFlexible;
        if (childControl_[axis]) {
            SetChildAlongAxis(*child, axis, position, slot);
        } else {
            Vector2 own = child->sizeDelta();
            SetChildAlongAxis(*child, axis, position + (slot - Along(own, axis)) * AlignmentOn(axis), Along(own, axis));
        }
        position += slot + spacing_;
    }
}

// Positions run right from the left edge and down from the top edge.
void HorizontalOrVerticalLayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // With both anchors at one point, sizeDelta is the child's actual size.
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    Vector2 sizeDelta = child.sizeDelta();
    Along(sizeDelta, axis) = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.anchoredPosition();
    const Vector2 pivot = child.pivot();
    // The anchored position places the pivot, and y runs up, hence the minus signs. Position 20,
    // size 100 and pivot 0.5 give 70 on x and -70 on y.
    Along(anchored, axis) = axis == 0 ? position + size * pivot.x : -position - size * (1.0f - pivot.y);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
