// Weak handle to an engine-owned object or component; reads as null once the target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace engine {

// Anything that hands out a liveness token: objects, components, transforms, scenes.
template <class T>
concept Trackable = requires(const T& t) {
    { t.aliveToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};

template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    // Implicit on purpose: refs are taken from pointers and references all the time.
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* target) { Reset(target); }
    ObjectRef(T& target) { Reset(&target); }

    template <class U>
        requires std::convertible_to<U*, T*>
    ObjectRef(const ObjectRef<U>& other) {
        Reset(other.get());
    }

    // Null once the target has been destroyed (not merely asked to be destroyed).
    T* get() const { return alive_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }

    // Throws instead of crashing when the target is gone, so the fault names itself.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset(T* target = nullptr) {
        target_ = target;
        alive_ = target ? std::weak_ptr<const void>(target->aliveToken()) : std::weak_ptr<const void>();
    }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
    friend bool operator==(const ObjectRef& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const ObjectRef& a, const T* b) { return a.get() == b; }

private:
    T& Checked() const {
        T* target = get();
        if (!target) throw std::logic_error("[ObjectRef] the object was destroyed or never set");
        return *target;
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace engine
