// Actions handed over from any thread, run on the main thread in the frame's queue step.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Safe from any thread.
    void Enqueue(std::function<void()> action);
    // Runs, in order, the actions queued before the call; actions queued while it runs wait for
    // the next drain. A failing action is logged and the others still run. Returns how many ran.
    std::size_t Drain();
    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace engine
