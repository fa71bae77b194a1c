// Owns the input state and brings it up to date once per frame in the Input phase.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"
#include "engine/render/PixelSize.h"
#include "engine/render/PlatformEvent.h"

namespace engine {

// Everything fed or injected is queued and applied, in order, at the next Input phase, so a
// test's presses land at a known frame. Input reads the one system that is current.
//
// Edges: a key or button that goes down and up within one frame reads as down and up in that
// frame and not held. A finger that touches and lifts within one frame reads Began in that
// frame and Ended in the next, so every tap is seen as a touch.
class InputSystem {
public:
    static constexpr int kMouseButtons = 3;

    // Registers the Input hook. Throws std::logic_error while another input system is current.
    explicit InputSystem(Application& app);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* current();

    // A platform event: positions are top-left pixels, converted with the screen size in force
    // when it is fed. Resized changes the screen size at once; window-only events are ignored.
    void Feed(const PlatformEvent& event);
    // Pulled at the start of every Input phase, before the queue is applied: a window's events.
    void SetEventSource(std::function<std::vector<PlatformEvent>()> source);

    // Injected positions are bottom-left pixels, as Input reports them.
    void InjectKey(std::string_view key, bool down);
    // Mouse button 0; the same down state again only moves the pointer.
    void InjectPointer(Vector2 pixel, bool down);
    // fingerId is used as given (Began for a finger already down starts it over).
    void InjectTouch(int fingerId, Vector2 pixel, TouchPhase phase);
    void InjectText(std::string text);

    PixelSize screenSize() const { return screenSize_; }
    void SetScreenSize(PixelSize size) { screenSize_ = size; }

    bool GetKey(std::string_view key) const;
    bool GetKeyDown(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    bool anyKey() const { return !keysHeld_.empty(); }
    bool anyKeyDown() const { return !keysDown_.empty(); }
    // When this frame's down edge happened, on the real-time clock (Time::realtimeSinceStartup):
    // the first press of the frame. Empty with no edge, or for input without a time (injected).
    std::optional<double> GetKeyDownTime(std::string_view key) const;
    std::optional<double> GetMouseButtonDownTime(int button) const;
    // The earliest time among this frame's presses: keys, mouse buttons and fingers down.
    std::optional<double> firstPressTime() const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    const std::vector<Touch>& touches() const { return touches_; }
    const std::string& inputString() const { return text_; }

private:
    struct Change {
        enum class Kind { Key, Button, PointerMove, Scroll, Touch, Text } kind;
        std::string text{};
        bool down = false;
        int button = 0;
        Vector2 position{};
        std::int64_t finger = 0;
        // Platform fingers get small ids when they go down; injected ones keep theirs.
        bool platformFinger = false;
        TouchPhase phase = TouchPhase::Began;
        std::optional<double> time{};
    };

    void BeginFrame();
    void Apply(const Change& change);
    void ApplyTouch(const Change& change);
    int FreeFingerId() const;
    Vector2 FromTopLeft(Vector2 pixel) const;

    Application& app_;
    FrameHookToken hook_;
    std::function<std::vector<PlatformEvent>()> source_;
    std::vector<Change> queue_;
    // Ends of touches that began in the frame they ended in, held for the next frame.
    std::vector<Change> deferred_;
    PixelSize screenSize_;

    std::set<std::string, std::less<>> keysHeld_;
    std::map<std::string, std::optional<double>, std::less<>> keysDown_;
    std::set<std::string, std::less<>> keysUp_;
    std::array<bool, kMouseButtons> buttonsHeld_{};
    std::array<bool, kMouseButtons> buttonsDown_{};
    std::array<std::optional<double>, kMouseButtons> buttonsDownTime_{};
    std::array<bool, kMouseButtons> buttonsUp_{};
    Vector2 mousePosition_{};
    Vector2 scrollDelta_{};
    std::vector<Touch> touches_;
    std::map<std::int64_t, int> platformFingers_;
    std::string text_;
};

}  // namespace engine
