// The minimum, preferred and flexible sizes of a UI element, as layout groups and size fitters see them.
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {

// A disabled LayoutElement counts as absent, so its sizes and its ignoreLayout flag both stop
// having effect.
const LayoutElement* ElementOf(const RectTransform& rect) {
    const auto* element = rect.GetComponent<LayoutElement>();
    return element && element->enabled() ? element : nullptr;
}

const HorizontalOrVerticalLayoutGroup* GroupOf(const RectTransform& rect) {
    const auto* group = rect.GetComponent<HorizontalOrVerticalLayoutGroup>();
    return group && group->enabled() ? group : nullptr;
}

// Gives 0 unless an enabled Image holds a sprite. A sprite 64 pixels wide at 50 pixels per unit
// counts as 128, the same scaling as Image::SetNativeSize.
float NativeSize(const RectTransform& rect, int axis) {
    const auto* image = rect.GetComponent<Image>();
    if (!image || !image->enabled() || !image->sprite()) return 0.0f;
    const Sprite& sprite = *image->sprite();
    const float toCanvas = Sprite::kDefaultPixelsPerUnit / sprite.pixelsPerUnit();
    return static_cast<float>(axis == 0 ? sprite.rect().width : sprite.rect().height) * toCanvas;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect)) {
        const float set = axis == 0 ? element->minWidth() : element->minHeight();
        // A set 0 is an answer too and hides the group's total; a negative value falls through to
        // the group.
        if (set >= 0.0f) return set;
    }
    if (const auto* group = GroupOf(rect)) return group->totalMinSize(axis);
    // A sprite adds no minimum, so an element with just an Image has a minimum of 0.
    return 0.0f;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // Sources run from weakest to strongest, each replacing the one before. With a sprite of 64, a
    // group total of 120, a set value of 80 and a minimum of 100, the value goes 64, 120, 80, and
    // the last step lifts it to 100.
    float preferred = NativeSize(rect, axis);
    if (const auto* group = GroupOf(rect)) preferred = group->totalPreferredSize(axis);
    if (const LayoutElement* element = ElementOf(rect)) {
        const float set = axis == 0 ? element->preferredWidth() : element->preferredHeight();
        if (set >= 0.0f) preferred = set;
    }
    // Never below the minimum, as a preferred size smaller than it could not be honoured.
    return std::max(preferred, GetMinSize(rect, axis));
}

// Unlike the preferred size, this is not compared with the minimum: it is a share of spare space,
// not a length.
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect)) {
        const float set = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
        if (set >= 0.0f) return set;
    }
    if (const auto* group = GroupOf(rect)) return group->totalFlexibleSize(axis);
    return 0.0f;
}

bool LayoutUtility::TakesPart(const RectTransform& rect) {
    // An inactive object is left out whatever its LayoutElement says.
    if (!rect.gameObject().activeInHierarchy()) return false;
    const LayoutElement* element = ElementOf(rect);
    // An element without an enabled LayoutElement takes part by default.
    return !element || !element->ignoreLayout();
}

}  // namespace engine
