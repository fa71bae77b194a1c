// Implemented by a UI component told when a held pointer has moved far enough to count as dragging it.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
