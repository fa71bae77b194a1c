// Implemented by a UI component that reacts to the mouse wheel over it.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
