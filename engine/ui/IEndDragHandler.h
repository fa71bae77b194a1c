// Implemented by a UI component told when the pointer that was dragging it is released.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
