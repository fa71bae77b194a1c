// Runs a test's independent per-item checks side by side; GoogleTest's expectations may be
// raised from any thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace testing_support {

// Calls work(i) for every i in [0, count), on as many threads as there are cores.
template <typename Work>
void ParallelEach(std::size_t count, const Work& work) {
    const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(count, 1));
    std::atomic<std::size_t> next = 0;
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(run);
    run();
}

}  // namespace testing_support
