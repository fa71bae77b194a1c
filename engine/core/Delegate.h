// Comparable callbacks and ordered subscriber lists, with C#-delegate identity.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

template <class Signature>
class Delegate;

// A callback identified by (owner, handler), so that the same pair can be found again
// to unsubscribe. A handler is a member function, a free function, or a lambda type:
// the same lambda expression bound to the same owner is the same handler.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    template <class T>
    static Delegate Bind(T* owner, R (T::*method)(A...)) {
        Delegate d(owner, typeid(method), [owner, method](A... args) { return (owner->*method)(std::forward<A>(args)...); });
        d.StoreKey(method);
        return d;
    }

    static Delegate Function(R (*function)(A...)) {
        Delegate d(nullptr, typeid(function), function);
        d.StoreKey(function);
        return d;
    }

    template <class F>
    Delegate(const void* owner, F handler) : Delegate(owner, typeid(F), std::function<R(A...)>(std::move(handler))) {}

    R operator()(A... args) const { return fn_(std::forward<A>(args)...); }

    bool operator==(const Delegate& other) const {
        return owner_ == other.owner_ && handlerType_ == other.handlerType_ && key_ == other.key_;
    }

    const void* owner() const { return owner_; }

private:
    Delegate(const void* owner, std::type_index type, std::function<R(A...)> fn)
        : owner_(owner), handlerType_(type), fn_(std::move(fn)) {}

    template <class K>
    void StoreKey(const K& key) {
        static_assert(sizeof(K) <= sizeof(key_), "handler pointer larger than expected");
        std::memcpy(key_.data(), &key, sizeof(K));
    }

    const void* owner_;
    std::type_index handlerType_;
    std::array<unsigned char, 16> key_{};
    std::function<R(A...)> fn_;
};

// An ordered list of subscribers, called first-subscribed first. Like a C# event the
// list a call goes through is fixed when the call starts, so subscribers may add or
// remove themselves (or others) while being called.
template <class... A>
class SubscriberList {
public:
    using Callback = Delegate<void(A...)>;

    void Add(Callback callback) { callbacks_.push_back(std::move(callback)); }

    // Removes the last entry equal to `callback`; nothing when absent.
    void Remove(const Callback& callback) {
        for (auto it = callbacks_.rbegin(); it != callbacks_.rend(); ++it) {
            if (*it == callback) {
                callbacks_.erase(std::next(it).base());
                return;
            }
        }
    }

    // A subscriber that throws stops the call; the exception reaches the caller.
    void Invoke(A... args) const {
        if (callbacks_.empty()) return;
        const std::vector<Callback> snapshot = callbacks_;
        for (const auto& callback : snapshot) callback(args...);
    }

    void Clear() { callbacks_.clear(); }
    bool empty() const { return callbacks_.empty(); }
    std::size_t size() const { return callbacks_.size(); }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace engine
