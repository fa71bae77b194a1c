// Turns the frame's mouse and touches into pointer events for the UI element each one is over.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"

namespace engine {

namespace {

// Keeps one state record per pointer, the mouse or a finger, and each frame turns its changes into
// handler calls. Move updates the position and the object hit first, because Press, Release and
// Scroll take them from the record. Press picks the objects that own the press and a possible
// drag, Drag works on those, and Release ends both and resets them. Hover tracks the entered
// object apart from the press. Only the system this pointer names processes input.
EventSystem* currentSystem = nullptr;

// The nearest object that has both as itself or below it, or null for separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Climbing from a makes the first match the deepest shared object: two buttons in one panel
    // meet at the panel, not at the canvas above it.
    for (Transform* t = &a->transform(); t; t = t->parent())
        if (b->transform().IsChildOf(*t)) return &t->gameObject();
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() { return currentSystem; }

void EventSystem::OnEnable() { currentSystem = this; }

void EventSystem::OnDisable() {
    // Comes before the check for the current system, because one that was displaced while a
    // pointer was held still has its up and exit events to send.
    ClearPointers();
    if (currentSystem != this) return;
    currentSystem = nullptr;
    for (EventSystem* other : FindObjectsOfType<EventSystem>())
        if (other != this && other->enabled()) currentSystem = other;
}

void EventSystem::Update() {
    if (currentSystem != this) return;
    if (Input::touchCount() > 0) {
        ProcessTouches();
    } else {
        ProcessMouse();
    }
}

GameObject* EventSystem::Raycast(Vector2 screenPixel) const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::Enabled())
        if (canvas->isRootCanvas()) canvases.push_back(canvas);
    // In the reverse of drawing order: of equal orders the one registered later is on top.
    std::reverse(canvases.begin(), canvases.end());
    // The higher overlaySequence decides between equal orders, and stability keeps the reversed
    // order where both are equal, so the first hit below is the top-most one.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
        return a->overlaySequence() > b->overlaySequence();
    });
    for (const Canvas* canvas : canvases)
        if (Graphic* hit = canvas->Raycast(canvas->ScreenToCanvasPoint(screenPixel))) return &hit->gameObject();
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Casts anew instead of reading the stored hit, so the answer fits the input at the time of
    // the call, even before this frame's Update.
    if (pointerId == kMousePointerId) return Raycast(Input::mousePosition()) != nullptr;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.fingerId == pointerId) return Raycast(touch.position) != nullptr;
    }
    return false;
}

PointerEventData& EventSystem::PointerFor(int pointerId) {
    // A known pointer's record is left as it is, which is how a press, drag or hover carries over
    // from frame to frame.
    auto [it, added] = pointers_.try_emplace(pointerId);
    if (added) it->second.pointerId = pointerId;
    return it->second;
}

void EventSystem::ProcessMouse() {
    PointerEventData& mouse = PointerFor(kMousePointerId);
    // Moving first lets a press or release act on what is under the mouse this frame. If the
    // button goes down and up within one frame, the press is handled first and can still click.
    Move(mouse, Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) Press(mouse);
    if (Input::GetMouseButtonUp(0)) Release(mouse, true);
    Scroll(mouse, Input::mouseScrollDelta());
}

void EventSystem::Scroll(PointerEventData& pointer, Vector2 delta) {
    pointer.scrollDelta = delta;
    // A zero delta is stored, which clears the last one, but sends no event.
    if (delta.sqrMagnitude() == 0.0f) return;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(pointer.pointerCurrentRaycast.get(),
                                                    [&pointer](IScrollHandler& handler) { handler.OnScroll(pointer); });
}

void EventSystem::ProcessTouches() {
    std::set<int> present;
    std::vector<int> ended;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        present.insert(touch.fingerId);
        PointerEventData& finger = PointerFor(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            // A finger that goes down again starts over.
            Release(finger, false);
            // Makes the delta in Move zero, so a new touch does not seem to jump from an earlier
            // or default position.
            finger.position = touch.position;
            Move(finger, touch.position);
            Press(finger);
        } else {
            Move(finger, touch.position);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(finger, touch.phase == TouchPhase::Ended);
            Hover(finger, nullptr);
            ended.push_back(touch.fingerId);
        }
    }
    // Fingers with a record but no touch this frame are let go without a click. Their ids are
    // collected and erased later, since erasing the current entry would invalidate the loop's
    // iterator.
    for (auto& [id, pointer] : pointers_) {
        if (id == kMousePointerId || present.contains(id)) continue;
        Release(pointer, false);
        Hover(pointer, nullptr);
        ended.push_back(id);
    }
    for (const int id : ended) pointers_.erase(id);
}

void EventSystem::Move(PointerEventData& pointer, Vector2 position) {
    // Needs the old position, so it comes before the assignment: from (100, 50) to (104, 50) gives
    // (4, 0).
    pointer.delta = position - pointer.position;
    pointer.position = position;
    GameObject* hit = Raycast(position);
    pointer.pointerCurrentRaycast = hit;
    // A finger is only over something while it touches.
    if (pointer.pointerId == kMousePointerId || pointer.pressed) Hover(pointer, hit);
    if (pointer.pressed) Drag(pointer);
}

void EventSystem::Drag(PointerEventData& pointer) {
    GameObject* dragged = pointer.pointerDrag.get();
    if (!dragged) return;
    const float threshold = static_cast<float>(pixelDragThreshold_);
    // Measured from the press point, so slow movement adds up over frames. With a threshold of 10,
    // an offset of (6, 8) gives 36 + 64 = 100, which just reaches 10 * 10 and begins the drag.
    const float moved = (pointer.position - pointer.pressPosition).sqrMagnitude();
    if (!pointer.dragging && (!pointer.useDragThreshold || moved >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(
            dragged, [&pointer](IBeginDragHandler& handler) { handler.OnBeginDrag(pointer); });
        pointer.dragging = true;
        GameObject* press = pointer.pointerPress.get();
        // An object that takes both the press and the drag keeps its press and can still be
        // clicked. Any other pressed object gets its up event here, and clearing pointerPress
        // keeps Release from sending it a second one.
        if (press && press != dragged) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                press, [&pointer](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
            pointer.eligibleForClick = false;
            pointer.pointerPress = nullptr;
            pointer.rawPointerPress = nullptr;
        }
    }
    // The frame that begins a drag can also send the first OnDrag; a pointer held still sends
    // none.
    if (pointer.dragging && pointer.delta.sqrMagnitude() > 0.0f) {
        ExecuteEvents::Execute<IDragHandler>(dragged, [&pointer](IDragHandler& handler) { handler.OnDrag(pointer); });
    }
}

void EventSystem::Press(PointerEventData& pointer) {
    GameObject* hit = pointer.pointerCurrentRaycast.get();
    // For a finger, hovering starts here, as Move skips it while the finger is not pressed.
    Hover(pointer, hit);
    pointer.pressed = true;
    pointer.eligibleForClick = true;
    pointer.pressPosition = pointer.position;
    pointer.delta = {};
    GameObject* taker = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&pointer](IPointerDownHandler& handler) { handler.OnPointerDown(pointer); });
    // Something that only clicks still owns the press, so the release can click it.
    if (!taker) taker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    pointer.pointerPress = taker;
    pointer.rawPointerPress = hit;
    // Looked up apart from the press owner, so a press on a button can still drag the list around
    // it.
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    pointer.dragging = false;
    // Set before the call below, so a handler can turn it off there and have the drag begin at the
    // next Move, whatever the distance.
    pointer.useDragThreshold = true;
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        pointer.pointerDrag.get(),
        [&pointer](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(pointer); });
}

void EventSystem::Release(PointerEventData& pointer, bool mayClick) {
    // Lets callers release a pointer that is not held, as ProcessTouches does for each touch that
    // begins.
    if (!pointer.pressed) return;
    GameObject* press = pointer.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press,
                                              [&pointer](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
    GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(pointer.pointerCurrentRaycast.get());
    // Pressing one button and letting go over another sends the first its up event and clicks
    // neither.
    if (mayClick && press && press == clickHandler && pointer.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&pointer](IPointerClickHandler& handler) { handler.OnPointerClick(pointer); });
    }
    // Comes before the reset below, so OnEndDrag still finds pointerDrag and dragging set.
    if (pointer.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag.get(),
                                                [&pointer](IEndDragHandler& handler) { handler.OnEndDrag(pointer); });
    }
    pointer.pressed = false;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.pointerDrag = nullptr;
}

void EventSystem::Hover(PointerEventData& pointer, GameObject* target) {
    GameObject* previous = pointer.pointerEnter.get();
    if (previous == target) return;
    GameObject* common = CommonRoot(previous, target);
    // Exits climb from the old object and stop below the common one, so moving between two buttons
    // in a panel does not exit the panel. Without a common object, the whole chain up to the root
    // exits.
    for (Transform* t = previous ? &previous->transform() : nullptr; t && &t->gameObject() != common; t = t->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(
            &t->gameObject(), [&pointer](IPointerExitHandler& handler) { handler.OnPointerExit(pointer); });
    }
    // Changed between the two loops, so exit handlers see the old object in the event data and
    // enter handlers the new one.
    pointer.pointerEnter = target;
    for (Transform* t = target ? &target->transform() : nullptr; t && &t->gameObject() != common; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            &t->gameObject(), [&pointer](IPointerEnterHandler& handler) { handler.OnPointerEnter(pointer); });
    }
}

void EventSystem::ClearPointers() {
    for (auto& [id, pointer] : pointers_) {
        Release(pointer, false);
        Hover(pointer, nullptr);
    }
    pointers_.clear();
}

}  // namespace engine
