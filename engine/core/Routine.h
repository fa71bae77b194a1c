// C++20 coroutine type for routines that run across frames: co_await a Wait or another Routine.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/Wait.h"

namespace engine {

// A routine is lazy: nothing runs until it is started on a component (which runs it at once
// up to its first wait) or stepped by hand with Resume().
//
// Awaiting a child routine never resumes the child from inside the parent: the parent only
// records the child and suspends, and whoever drives the parent (the scheduler, or a hand
// stepper) runs the child next. Deep chains of nested routines therefore use no stack.
//
// Capturing lambdas must not be coroutines run after the lambda itself is gone: the captures
// live in the lambda object, not in the routine. Wrap such a lambda with FromCallable, which
// keeps it alive inside the routine.
class Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Keeps a callable returning a Routine (typically a capturing lambda) alive while it runs.
    template <class F>
    static Routine FromCallable(F callable);

    bool valid() const { return static_cast<bool>(handle_); }
    // Finished, failed, or empty.
    bool done() const { return !handle_ || handle_.done(); }
    // Runs the body up to its next wait or its end; false once done. An exception escaping the
    // body is rethrown here (and stays readable through exception()). Resuming while an
    // awaited child is unfinished throws std::logic_error: the stepper drives the child first.
    bool Resume();
    // What the routine waits for now: a wait, a child routine, or neither (not started / done).
    const Wait* pendingWait() const;
    Routine* pendingChild() const;
    std::exception_ptr exception() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    // Resume without rethrowing; the scheduler reads exception() itself.
    void Step();
    // Destroys owned child frames innermost first so long chains do not recurse.
    void Release();
    void DestroyFrame();

    Handle handle_;
};

class Routine::promise_type {
public:
    class WaitAwaiter {
    public:
        WaitAwaiter(promise_type& promise, Wait wait) : promise_(promise), wait_(std::move(wait)) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) { promise_.wait_ = std::move(wait_); }
        void await_resume() noexcept { promise_.wait_.reset(); }

    private:
        promise_type& promise_;
        Wait wait_;
    };

    class ChildAwaiter {
    public:
        ChildAwaiter(promise_type& promise, Routine&& owned) : promise_(promise), owned_(std::move(owned)) {}
        ChildAwaiter(promise_type& promise, Routine* external) : promise_(promise), external_(external) {}
        bool await_ready() noexcept { return target().done(); }
        void await_suspend(std::coroutine_handle<>) noexcept {
            promise_.child_ = &target();
            promise_.ownsChild_ = external_ == nullptr;
        }
        void await_resume() {
            promise_.child_ = nullptr;
            promise_.ownsChild_ = false;
            if (std::exception_ptr failure = target().exception()) std::rethrow_exception(failure);
        }

    private:
        Routine& target() { return external_ ? *external_ : owned_; }

        promise_type& promise_;
        Routine owned_;
        Routine* external_ = nullptr;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception_ = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) { return {*this, std::move(wait)}; }
    // Waits until a routine started elsewhere has stopped running.
    WaitAwaiter await_transform(const Coroutine& running);
    // The child runs to its end; its exception is rethrown in the awaiting routine.
    ChildAwaiter await_transform(Routine&& child) { return {*this, std::move(child)}; }
    // Same, for a routine kept by the caller (it is not destroyed afterwards).
    ChildAwaiter await_transform(Routine& child) { return {*this, &child}; }

private:
    friend class Routine;

    std::optional<Wait> wait_;
    Routine* child_ = nullptr;
    bool ownsChild_ = false;
    std::exception_ptr exception_;
};

template <class F>
Routine Routine::FromCallable(F callable) {
    co_await callable();
}

}  // namespace engine
