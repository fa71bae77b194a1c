// Handle to a routine running on a component, for stopping it or asking whether it runs.
#pragma once

#include <cstdint>

namespace engine {

class Coroutine {
public:
    Coroutine() = default;

    // False once it finished, failed or was stopped, and for an empty handle.
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

private:
    friend class RoutineScheduler;
    explicit Coroutine(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

}  // namespace engine
