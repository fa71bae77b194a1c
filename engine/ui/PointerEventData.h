// What the event system knows about one pointer (the mouse or a finger) as it hands events out.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"

namespace engine {

struct PointerEventData {
    // The finger id of a touch, or EventSystem::kMousePointerId.
    int pointerId = 0;
    // Screen pixels, origin at the bottom-left.
    Vector2 position{};
    // Movement since the last frame.
    Vector2 delta{};
    Vector2 pressPosition{};
    // The top-most raycast target under the pointer this frame.
    ObjectRef<GameObject> pointerCurrentRaycast;
    // The object hovered: the last one sent an enter.
    ObjectRef<GameObject> pointerEnter;
    // The object that took the press (a down or click handler), and the one actually hit.
    ObjectRef<GameObject> pointerPress;
    ObjectRef<GameObject> rawPointerPress;
    // The object that gets OnDrag while the press lasts.
    ObjectRef<GameObject> pointerDrag;
    // Wheel movement this frame; positive y away from the user.
    Vector2 scrollDelta{};
    // Cleared when the press can no longer end in a click.
    bool eligibleForClick = false;
    bool pressed = false;
    // Between OnBeginDrag and OnEndDrag.
    bool dragging = false;
    // Whether the pointer has to move the event system's threshold before the drag begins; a
    // handler may clear it in OnInitializePotentialDrag.
    bool useDragThreshold = true;
};

}  // namespace engine
