// The minimum, preferred and flexible sizes of a UI element, as layout groups and size fitters see them.
#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// Axis 0 is the width, 1 the height. A LayoutElement's set values come first; then a layout
// group's totals over its children; then an Image's sprite size as its preferred size; else 0.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Active children that take part in layout: not ignored by their LayoutElement.
    static bool TakesPart(const RectTransform& rect);
};

}  // namespace engine
