// Static queries over the current frame's keys, pointer and touches, for game code anywhere.
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Answers each query at the moment it is asked from whichever InputSystem is current, and holds no
// state here. Ask runs a small lambda on that system, or returns the fallback when none is
// running, so game code can query before start-up and after shutdown. GetTouch builds on
// touchCount and backKeyDown on GetKeyDown, so they share that lookup.
template <class Fn, class Default>
auto Ask(Fn&& fn, Default fallback) {
    const InputSystem* system = InputSystem::current();
    return system ? fn(*system) : fallback;
}

}  // namespace

bool Input::GetKey(std::string_view key) {
    return Ask([key](const InputSystem& s) { return s.GetKey(key); }, false);
}

bool Input::GetKeyDown(std::string_view key) {
    return Ask([key](const InputSystem& s) { return s.GetKeyDown(key); }, false);
}

bool Input::GetKeyUp(std::string_view key) {
    return Ask([key](const InputSystem& s) { return s.GetKeyUp(key); }, false);
}

std::optional<double> Input::GetKeyDownTime(std::string_view key) {
    return Ask([key](const InputSystem& s) { return s.GetKeyDownTime(key); }, std::optional<double>{});
}

std::optional<double> Input::GetMouseButtonDownTime(int button) {
    return Ask([button](const InputSystem& s) { return s.GetMouseButtonDownTime(button); }, std::optional<double>{});
}

std::optional<double> Input::firstPressTime() {
    return Ask([](const InputSystem& s) { return s.firstPressTime(); }, std::optional<double>{});
}

bool Input::anyKey() {
    return Ask([](const InputSystem& s) { return s.anyKey(); }, false);
}

bool Input::anyKeyDown() {
    return Ask([](const InputSystem& s) { return s.anyKeyDown(); }, false);
}

bool Input::GetMouseButton(int button) {
    return Ask([button](const InputSystem& s) { return s.GetMouseButton(button); }, false);
}

bool Input::GetMouseButtonDown(int button) {
    return Ask([button](const InputSystem& s) { return s.GetMouseButtonDown(button); }, false);
}

bool Input::GetMouseButtonUp(int button) {
    return Ask([button](const InputSystem& s) { return s.GetMouseButtonUp(button); }, false);
}

Vector2 Input::mousePosition() {
    return Ask([](const InputSystem& s) { return s.mousePosition(); }, Vector2{});
}

Vector2 Input::mouseScrollDelta() {
    return Ask([](const InputSystem& s) { return s.mouseScrollDelta(); }, Vector2{});
}

int Input::touchCount() {
    // Cast inside the lambda so that both results of Ask are int, which GetTouch compares with a
    // signed index.
    return Ask([](const InputSystem& s) { return static_cast<int>(s.touches().size()); }, 0);
}

Touch Input::GetTouch(int index) {
    // With no system touchCount is 0, so every index throws here and the pointer below is never
    // null. With two touches, index 1 passes and index 2 throws "No touch 2 of 2".
    if (index < 0 || index >= touchCount()) {
        throw std::out_of_range("[Input] No touch " + std::to_string(index) + " of " + std::to_string(touchCount()));
    }
    return InputSystem::current()->touches()[static_cast<std::size_t>(index)];
}

std::string Input::inputString() {
    // The lambda returns by value, so the caller gets a copy that outlives the next frame's
    // clearing of the text.
    return Ask([](const InputSystem& s) { return s.inputString(); }, std::string());
}

bool Input::backKeyDown() { return GetKeyDown("Escape"); }

}  // namespace engine
