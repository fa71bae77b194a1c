// Owns the input state and brings it up to date once per frame in the Input phase.
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/AsciiCase.h"
#include "engine/core/Time.h"
#include "engine/render/RenderBackend.h"

namespace engine {

namespace {

// Turns platform events and injected input into per-frame state in two steps: Feed and the Inject
// methods append changes to a queue, and BeginFrame, run by the Input frame hook, applies them.
// BeginFrame first drops the last frame's edges and ended touches, then replays held-back touch
// ends, then the queue. The queries read the result, which stays fixed until the next Input phase.
// This pointer names the one running system; the constructor sets it and the destructor clears it.
InputSystem* currentSystem = nullptr;

// Key names compare without letter case, so "a" and "A" are the same key.
std::string KeyName(std::string_view key) { return ToLowerAscii(key); }

// SDL numbers buttons 1 left, 2 middle, 3 right; the game's numbering is 0 left, 1 right, 2 middle.
int ButtonIndex(int sdlButton) {
    switch (sdlButton) {
        case 1:
            return 0;
        case 2:
            return 2;
        case 3:
            return 1;
        default:
            // Other buttons fail ValidButton in Apply, so they move the pointer but record no
            // press.
            return -1;
    }
}

// Guards every use of a button number as an index into the three-element arrays, in the queries
// and in Apply.
bool ValidButton(int button) { return button >= 0 && button < InputSystem::kMouseButtons; }

// The event's moment on the real-time clock, as far as the platform tells it.
std::optional<double> EventTime(const PlatformEvent& event) {
    if (!event.secondsAgo) return std::nullopt;
    // Taken when the event is fed, not when it is applied: at clock 12.50, an event 0.02 seconds
    // old gets 12.48.
    return Time::realtimeSinceStartup() - *event.secondsAgo;
}

}  // namespace

InputSystem::InputSystem(Application& app) : app_(app), screenSize_(RenderBackend::kDefaultOutputSize) {
    // Checked before the hook is added, because a constructor that throws gets no destructor call
    // and would leave a hook holding a dead pointer.
    if (currentSystem) throw std::logic_error("[Input] Another input system is running");
    hook_ = app_.AddFrameHook(FramePhase::Input, [this] { BeginFrame(); });
    currentSystem = this;
}

InputSystem::~InputSystem() {
    // Only addresses are compared, so an application that is no longer the current one is not
    // called through the reference.
    if (Application::current() == &app_) app_.RemoveFrameHook(hook_);
    if (currentSystem == this) currentSystem = nullptr;
}

InputSystem* InputSystem::current() { return currentSystem; }

Vector2 InputSystem::FromTopLeft(Vector2 pixel) const {
    // Flips y only: on a screen 720 high, y 700 from the top becomes 20 from the bottom.
    return {pixel.x, static_cast<float>(screenSize_.height) - pixel.y};
}

// Replaces any earlier source; an empty function stops the pulling, since BeginFrame tests it
// first.
void InputSystem::SetEventSource(std::function<std::vector<PlatformEvent>()> source) { source_ = std::move(source); }

void InputSystem::Feed(const PlatformEvent& event) {
    switch (event.type) {
        case PlatformEventType::Resized:
            // Takes effect at once rather than through the queue, so later events in the same
            // batch convert with the new height, while those already queued keep their converted
            // positions.
            screenSize_ = event.size;
            break;
        case PlatformEventType::KeyDown:
        case PlatformEventType::KeyUp:
            // Auto-repeat is not a new press.
            if (!event.repeat)
                queue_.push_back({.kind = Change::Kind::Key,
                                  .text = KeyName(event.key),
                                  .down = event.type == PlatformEventType::KeyDown,
                                  .time = EventTime(event)});
            break;
        case PlatformEventType::TextInput:
            InjectText(event.text);
            break;
        case PlatformEventType::MouseButtonDown:
        case PlatformEventType::MouseButtonUp:
            queue_.push_back({.kind = Change::Kind::Button,
                              .down = event.type == PlatformEventType::MouseButtonDown,
                              .button = ButtonIndex(event.button),
                              .position = FromTopLeft(event.position),
                              .time = EventTime(event)});
            break;
        case PlatformEventType::MouseMotion:
            queue_.push_back({.kind = Change::Kind::PointerMove, .position = FromTopLeft(event.position)});
            break;
        case PlatformEventType::MouseWheel:
            // The wheel delta travels in the position field without the flip, as it is a movement
            // and not a place on the screen.
            queue_.push_back({.kind = Change::Kind::Scroll, .position = event.wheel});
            break;
        case PlatformEventType::TouchDown:
        case PlatformEventType::TouchUp:
        case PlatformEventType::TouchMotion:
            // Platform events yield only Began, Ended or Moved; Stationary and Canceled can come
            // only from InjectTouch.
            queue_.push_back({.kind = Change::Kind::Touch,
                              .position = FromTopLeft(event.position),
                              .finger = event.fingerId,
                              .platformFinger = true,
                              .phase = event.type == PlatformEventType::TouchDown ? TouchPhase::Began
                                       : event.type == PlatformEventType::TouchUp ? TouchPhase::Ended
                                                                                  : TouchPhase::Moved,
                              .time = EventTime(event)});
            break;
        default:
            break;
    }
}

void InputSystem::InjectKey(std::string_view key, bool down) {
    // No time is set, so GetKeyDown reports this press while GetKeyDownTime stays empty.
    queue_.push_back({.kind = Change::Kind::Key, .text = KeyName(key), .down = down});
}

void InputSystem::InjectPointer(Vector2 pixel, bool down) {
    queue_.push_back({.kind = Change::Kind::Button, .down = down, .button = 0, .position = pixel});
}

void InputSystem::InjectTouch(int fingerId, Vector2 pixel, TouchPhase phase) {
    // platformFinger stays false, so ApplyTouch skips the id mapping and uses fingerId itself.
    queue_.push_back({.kind = Change::Kind::Touch, .position = pixel, .finger = fingerId, .phase = phase});
}

void InputSystem::InjectText(std::string text) {
    queue_.push_back({.kind = Change::Kind::Text, .text = std::move(text)});
}

void InputSystem::BeginFrame() {
    // Feeding only queues, so events pulled now are applied below in this same frame, after
    // anything injected since the last one.
    if (source_) {
        for (const PlatformEvent& event : source_()) Feed(event);
    }
    // Only edges and per-frame sums are reset. Held keys, held buttons and the pointer position
    // carry over until a change alters them.
    keysDown_.clear();
    keysUp_.clear();
    buttonsDown_.fill(false);
    buttonsDownTime_.fill(std::nullopt);
    buttonsUp_.fill(false);
    scrollDelta_ = {};
    text_.clear();
    // An ended touch stays in the list for the frame it ended in, so the game can see it, and goes
    // here at the start of the next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Must run before the changes are applied: a held-back end is held back again as long as its
    // touch still reads Began.
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;

    // Emptied before the loop because ApplyTouch may add to deferred_ again. Held-back ends go
    // ahead of the queue, as they happened first. A tap within frame 5 reads Began in 5 and Ended
    // in 6, and is gone in 7.
    std::vector<Change> changes = std::exchange(deferred_, {});
    changes.insert(changes.end(), std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    queue_.clear();
    for (const Change& change : changes) Apply(change);
}

void InputSystem::Apply(const Change& change) {
    switch (change.kind) {
        case Change::Kind::Key:
            if (change.down) {
                // A key already held makes no new edge. After down, up, down in one frame, emplace
                // keeps the first press's time.
                if (keysHeld_.insert(change.text).second) keysDown_.emplace(change.text, change.time);
            } else if (keysHeld_.erase(change.text) > 0) {
                // keysDown_ is left alone, so a quick tap shows both edges in one frame.
                keysUp_.insert(change.text);
            }
            break;
        case Change::Kind::Button:
            mousePosition_ = change.position;
            if (!ValidButton(change.button)) break;
            // A repeated down or up only moves the pointer, since edges need a change in the held
            // state.
            if (change.down && !buttonsHeld_[change.button]) {
                buttonsHeld_[change.button] = true;
                // Tests the edge flag and not the time, so a first press without a time stays
                // without one even if a timed press follows in the same frame.
                if (!buttonsDown_[change.button]) buttonsDownTime_[change.button] = change.time;
                buttonsDown_[change.button] = true;
            } else if (!change.down && buttonsHeld_[change.button]) {
                buttonsHeld_[change.button] = false;
                buttonsUp_[change.button] = true;
            }
            break;
        case Change::Kind::PointerMove:
            mousePosition_ = change.position;
            break;
        case Change::Kind::Scroll:
            // Several wheel events in one frame add up: 1 and then 2 read as 3.
            scrollDelta_ += change.position;
            break;
        case Change::Kind::Touch:
            ApplyTouch(change);
            break;
        case Change::Kind::Text:
            text_ += change.text;
            break;
    }
}

// Finds the lowest number not in touches_: with 0 and 2 taken it gives 1. Injected touches count,
// and so do those that ended this frame, so a new finger never shares an id with one still listed.
int InputSystem::FreeFingerId() const {
    int id = 0;
    while (std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; })) ++id;
    return id;
}

void InputSystem::ApplyTouch(const Change& change) {
    // Exact for injected fingers, whose ids started as int; for platform fingers the value is
    // replaced by the mapped id or the method returns.
    int id = static_cast<int>(change.finger);
    if (change.platformFinger) {
        const auto mapped = platformFingers_.find(change.finger);
        if (change.phase == TouchPhase::Began) {
            // A finger SDL still lists as down starts over under the id it already has.
            id = mapped != platformFingers_.end() ? mapped->second : FreeFingerId();
            platformFingers_[change.finger] = id;
        } else if (mapped == platformFingers_.end()) {
            return;  // went down before we were listening
        } else {
            id = mapped->second;
        }
    }
    // Ended touches are skipped, so a finger going down again in the same frame gets a new entry
    // and the end stays visible.
    const auto touch = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) {
        return t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });

    switch (change.phase) {
        case TouchPhase::Began:
            if (touch != touches_.end()) {
                touch->position = change.position;
                touch->phase = TouchPhase::Began;
                touch->time = change.time;
            } else {
                touches_.push_back({id, change.position, TouchPhase::Began, change.time});
            }
            break;
        case TouchPhase::Moved:
            if (touch == touches_.end()) break;
            touch->position = change.position;
            // Began outlasts movement in the same frame, otherwise the game would miss the press;
            // the position still follows.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            break;
        case TouchPhase::Stationary:
            // Nothing to do, as BeginFrame already marks each surviving touch Stationary.
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (touch == touches_.end()) break;
            // The press has to be seen for a frame first. The finger's mapping is kept as well,
            // because the held-back change looks it up again next frame.
            if (touch->phase == TouchPhase::Began) {
                deferred_.push_back(change);
                break;
            }
            touch->position = change.position;
            touch->phase = change.phase;
            if (change.platformFinger) platformFingers_.erase(change.finger);
            break;
    }
}

// Names are folded here just as they were when queued, so "escape" finds a key fed as "Escape".
bool InputSystem::GetKey(std::string_view key) const { return keysHeld_.contains(KeyName(key)); }
bool InputSystem::GetKeyDown(std::string_view key) const { return keysDown_.contains(KeyName(key)); }
bool InputSystem::GetKeyUp(std::string_view key) const { return keysUp_.contains(KeyName(key)); }
std::optional<double> InputSystem::GetKeyDownTime(std::string_view key) const {
    const auto down = keysDown_.find(KeyName(key));
    // Empty means either no press this frame or a press that carried no time; GetKeyDown tells the
    // two apart.
    return down != keysDown_.end() ? down->second : std::nullopt;
}

std::optional<double> InputSystem::GetMouseButtonDownTime(int button) const {
    return ValidButton(button) ? buttonsDownTime_[button] : std::nullopt;
}

std::optional<double> InputSystem::firstPressTime() const {
    std::optional<double> first;
    const auto consider = [&first](const std::optional<double>& at) {
        // Presses without a time are passed over: a key at 4.20, an untimed button and a finger at
        // 4.15 give 4.15.
        if (at && (!first || *at < *first)) first = at;
    };
    for (const auto& [key, at] : keysDown_) consider(at);
    for (const std::optional<double>& at : buttonsDownTime_) consider(at);
    // A touch keeps its time for as long as it is down, so without the phase test an old finger
    // would win in every later frame.
    for (const Touch& touch : touches_)
        if (touch.phase == TouchPhase::Began) consider(touch.time);
    return first;
}

// The range test comes first and short-circuits, so a bad number reads as not pressed instead of
// indexing outside the array.
bool InputSystem::GetMouseButton(int button) const { return ValidButton(button) && buttonsHeld_[button]; }
bool InputSystem::GetMouseButtonDown(int button) const { return ValidButton(button) && buttonsDown_[button]; }
bool InputSystem::GetMouseButtonUp(int button) const { return ValidButton(button) && buttonsUp_[button]; }

}  // namespace engine
