// Implemented by a UI component that prepares for a drag as a press lands on it, and may waive the threshold.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
