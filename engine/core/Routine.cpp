// C++20 coroutine type for routines that run across frames: co_await a Wait or another Routine.
#include "engine/core/Routine.h"

#include <stdexcept>
#include <vector>

namespace engine {

// Steps a coroutine frame and frees it. Step resumes once; Resume adds the child check and
// rethrows a failure. Between steps, the promise holds the wait or child the body suspended on,
// which pendingWait and pendingChild show to the driver.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Release();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

bool Routine::Resume() {
    if (done()) return false;
    if (Routine* child = pendingChild(); child && !child->done())
        throw std::logic_error("[Routine] resumed while its awaited child routine is unfinished");
    Step();
    if (handle_.done() && handle_.promise().exception_) std::rethrow_exception(handle_.promise().exception_);
    return !handle_.done();
}

void Routine::Step() {
    if (!done()) handle_.resume();
}

const Wait* Routine::pendingWait() const {
    if (done() || !handle_.promise().wait_) return nullptr;
    return &*handle_.promise().wait_;
}

Routine* Routine::pendingChild() const { return done() ? nullptr : handle_.promise().child_; }

std::exception_ptr Routine::exception() const { return handle_ ? handle_.promise().exception_ : nullptr; }

void Routine::Release() {
    if (!handle_) return;
    std::vector<Routine*> owned;
    Routine* link = this;
    // An owned child lives inside its parent's frame, so freeing the parent first would recurse
    // down the chain. For A awaiting B awaiting C, C goes first, then B, then A. A child kept by
    // its caller ends the walk.
    while (link->handle_ && link->handle_.promise().child_ && link->handle_.promise().ownsChild_) {
        link = link->handle_.promise().child_;
        owned.push_back(link);
    }
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) (*it)->DestroyFrame();
    DestroyFrame();
}

void Routine::DestroyFrame() {
    if (!handle_) return;
    handle_.destroy();
    // Cleared so that the destructor, run later with the parent's frame, finds nothing to free.
    handle_ = {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(const Coroutine& running) {
    // Captured by value because the predicate outlives this call.
    return {*this, Wait::Until([running] { return !running.IsRunning(); })};
}

}  // namespace engine
