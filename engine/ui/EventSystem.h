// Turns the frame's mouse and touches into pointer events for the UI element each one is over.
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Each Update of the current event system (the last one enabled) hit-tests the pointers over
// the root canvases, highest sortingOrder first and within a canvas the last drawn first, and
// sends enter/exit, down, up, click and drag to the handler interfaces (IPointer...Handler,
// IDragHandler) of the object hit or the nearest one above it. While fingers touch the screen
// the mouse is left alone, as a touch screen also reports its first finger as the mouse.
//
// A click is a press and a release over the same click handler. A cancelled touch, or one that
// disappears without ending, releases without a click. A drag begins once the held pointer has
// moved pixelDragThreshold screen pixels (at once for handlers that waive it); beginning a drag
// of another object than the pressed one (a list under a button) releases the press unclicked.
class EventSystem : public Component {
public:
    static constexpr int kMousePointerId = -1;

    EventSystem() = default;
    // A copy starts with no pointers of its own.
    EventSystem(const EventSystem& other) : Component(other), pixelDragThreshold_(other.pixelDragThreshold_) {}

    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // Whether a UI raycast target lies under the mouse, or under the finger with this id, now.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // The top-most raycast target under a screen pixel, or null.
    GameObject* Raycast(Vector2 screenPixel) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessMouse();
    void ProcessTouches();
    void Move(PointerEventData& pointer, Vector2 position);
    void Drag(PointerEventData& pointer);
    void Scroll(PointerEventData& pointer, Vector2 delta);
    void Press(PointerEventData& pointer);
    void Release(PointerEventData& pointer, bool mayClick);
    void Hover(PointerEventData& pointer, GameObject* target);
    // Lets go of every pointer: up without a click, exits.
    void ClearPointers();
    PointerEventData& PointerFor(int pointerId);

    int pixelDragThreshold_ = 10;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
