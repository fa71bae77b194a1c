// Actions handed over from any thread, run on the main thread in the frame's queue step.
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Enqueue appends under the mutex, and Drain takes the whole list at once and runs it unlocked.
// Empty functions are dropped here, since calling one would throw.
void MainThreadQueue::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short and lets an action call Enqueue without deadlocking on the
        // mutex.
        batch.swap(actions_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("[MainThreadQueue] action threw: ") + e.what());
        } catch (...) {
            Log::Error("[MainThreadQueue] action threw an unknown exception");
        }
    }
    // Actions that threw are counted too.
    return batch.size();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace engine
