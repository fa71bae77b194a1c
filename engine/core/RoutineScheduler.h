// Runs the routines started on components and resumes them when their waits are over.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// Waits other than EndOfFrame are checked in the routines step of each frame, from the frame
// after the wait began (so Wait::Seconds(0) and NextFrame both take one frame). EndOfFrame
// waits resume in the end-of-frame step of the frame they began in, or the next one when
// begun during that step. Routines resume in the order they were started.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait. Refused with an error on an inactive object.
    Coroutine Start(Component& owner, Routine routine);
    // Only the component that started a routine may stop it.
    void Stop(const Component& owner, const Coroutine& routine);
    void StopAll(const Component& owner);
    bool IsRunning(const Coroutine& routine) const;
    std::size_t runningCount() const;

    // The routines step of the frame: time, next-frame and condition waits.
    void ResumeFrameWaits();
    // The end-of-frame step.
    void ResumeEndOfFrame();
    // Stops every routine (shutdown).
    void Clear();

private:
    struct Task {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        ObjectRef<Component> ownerRef;
        Routine root;
        // The root at the bottom, the routine now waiting at the top.
        std::vector<Routine*> stack;
        bool executing = false;
        bool ended = false;
        bool released = false;
        long long armedFrame = 0;
        double deadline = 0.0;
    };

    void Drive(Task& task);
    void Arm(Task& task, const Wait& wait);
    bool Due(Task& task);
    void End(Task& task);
    void Release(Task& task);
    void LogFailure(const Task& task, std::exception_ptr failure) const;
    const Wait* CurrentWait(const Task& task) const;
    Task* Find(std::uint64_t id) const;
    template <class Pick>
    void ResumeWhere(Pick pick);
    void Sweep();

    std::vector<std::unique_ptr<Task>> tasks_;
    std::uint64_t lastId_ = 0;
    int passDepth_ = 0;
};

}  // namespace engine
