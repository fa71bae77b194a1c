// Helpers that run stepped routines with their exceptions caught.
#pragma once

#include <exception>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"

namespace game {

class RoutineUtils {
public:
    using Done = std::function<void(std::exception_ptr)>;

    // Runs `routine`, passing its waits on; an exception is logged as an error and ends the
    // wrapper quietly.
    static engine::Routine Try(engine::Routine routine);

    // Runs `routine` and every routine it waits on; `done` is called exactly once: with null
    // when all finished, with the exception when one was thrown.
    static engine::Routine RunThrowingIterator(engine::Routine routine, Done done);

    static engine::Coroutine StartThrowingRoutine(engine::Component& component, engine::Routine routine, Done done);
};

}  // namespace game
