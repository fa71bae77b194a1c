// Stepping routines by hand so their exceptions can be caught.
#include "game/core/RoutineUtils.h"

#include <string>
#include <vector>

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace game {

// Drives routines one Resume at a time, so that an exception they throw is caught here and not by
// whoever runs the wrapper. Try steps only the given routine and awaits its waits and children,
// resuming the parent even after a child failed. RunThrowingIterator steps the children itself and
// stops everything at the first exception.
engine::Routine RoutineUtils::Try(engine::Routine routine) {
    for (;;) {
        std::exception_ptr failure;
        try {
            if (!routine.Resume()) co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) {
            if (const engine::Wait* wait = routine.pendingWait()) {
                co_await engine::Wait(*wait);
            } else if (engine::Routine* child = routine.pendingChild()) {
                // The child's own failure surfaces on the next Resume of its parent.
                try {
                    co_await *child;
                } catch (...) {
                }
            }
            continue;
        }
        engine::Log::Error("[RoutineUtils] Try: " + engine::ExceptionText(failure));
        co_return;
    }
}

engine::Routine RoutineUtils::RunThrowingIterator(engine::Routine routine, Done done) {
    // The innermost routine is at the back, above those waiting for it: when A waits on B, and B
    // on C, the stack is A, B, C, and C's end leads back to B.
    std::vector<engine::Routine*> stack{&routine};
    while (!stack.empty()) {
        engine::Routine& top = *stack.back();
        bool running = false;
        std::exception_ptr failure;
        try {
            running = top.Resume();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // A child's exception ends its parents too: they are not resumed, so they cannot catch
            // it.
            done(failure);
            co_return;
        }
        if (!running) {
            stack.pop_back();
        } else if (engine::Routine* child = top.pendingChild()) {
            stack.push_back(child);
        } else if (const engine::Wait* wait = top.pendingWait()) {
            co_await engine::Wait(*wait);
        }
    }
    done(nullptr);
}

engine::Coroutine RoutineUtils::StartThrowingRoutine(engine::Component& component, engine::Routine routine, Done done) {
    return component.StartCoroutine(RunThrowingIterator(std::move(routine), std::move(done)));
}

}  // namespace game
