// Implemented by a UI component that reacts when a pointer leaves it and its children.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
