// Runs the routines started on components and resumes them when their waits are over.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Frame times are sums of 1/60 s steps; without slack a 1 s wait could take one frame more.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// Ending the tasks through Clear destroys their coroutine frames while the scheduler's own members
// still exist.
RoutineScheduler::~RoutineScheduler() { Clear(); }

// The routine's first step runs inside this call, so one that finishes without waiting has already
// ended when the handle is returned. Ids count up from 1, which leaves 0 free to mean no routine
// in Find.
Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    // Routines die with their object's activity; one started on an inactive or dying object
    // would never be stopped for it.
    if (owner.destroying_ || !owner.gameObject().activeInHierarchy()) {
        Log::Error("[Routine] Coroutine couldn't be started because the game object '" + owner.name() +
                   "' is inactive!");
        return {};
    }
    auto task = std::make_unique<Task>();
    task->id = ++lastId_;
    task->owner = &owner;
    // The raw pointer serves to compare owners; this reference tells whether the component still
    // exists before it is touched.
    task->ownerRef = owner;
    task->root = std::move(routine);
    // The stack points into the task itself, which works because tasks live on the heap and do not
    // move when tasks_ grows.
    task->stack.push_back(&task->root);
    ++owner.routineCount_;
    // Driving the routine may start others and grow tasks_, so hold the task, not an iterator. It
    // can be read after Drive even if it ended, since only Sweep erases.
    Task& started = *task;
    tasks_.push_back(std::move(task));
    Drive(started);
    return Coroutine(started.id);
}

void RoutineScheduler::Stop(const Component& owner, const Coroutine& routine) {
    Task* task = Find(routine.id_);
    if (task && task->owner == &owner) End(*task);
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    // Ending a task destroys its frame, whose destructors may start routines; indexing survives
    // that growth, iterators would not.
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->owner == &owner) End(*tasks_[i]);
}

bool RoutineScheduler::IsRunning(const Coroutine& routine) const {
    const Task* task = Find(routine.id_);
    // An ended task can still be found until the next Sweep.
    return task && !task->ended;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->ended; }));
}

RoutineScheduler::Task* RoutineScheduler::Find(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& t : tasks_)
        if (t->id == id) return t.get();
    return nullptr;
}

// Steps the innermost routine until the task waits or ends. If the root yields a child that waits
// one second, the stack becomes root, child and the loop stops there; when the wait is over the
// child is stepped, pops off once done, and the root is stepped in the same call.
void RoutineScheduler::Drive(Task& task) {
    task.executing = true;
    bool resumeTop = true;
    while (!task.ended) {
        Routine& top = *task.stack.back();
        if (resumeTop) top.Step();
        // The step may have stopped its own task, so nothing it left pending counts any more.
        if (task.ended) break;
        if (top.done()) {
            task.stack.pop_back();
            if (task.stack.empty()) {
                // The root has no parent to rethrow into, so its exception ends here in the log.
                if (std::exception_ptr failure = top.exception()) LogFailure(task, failure);
                task.ended = true;
                break;
            }
            // The parent picks up the child's end (or rethrows its exception) when resumed.
            resumeTop = true;
            continue;
        }
        if (Routine* child = top.pendingChild()) {
            task.stack.push_back(child);
            // A child handed over mid-flight keeps the wait it is already in.
            resumeTop = !child->pendingWait() && !child->pendingChild();
            continue;
        }
        const Wait* wait = top.pendingWait();
        Arm(task, wait ? *wait : Wait::NextFrame());
        break;
    }
    task.executing = false;
    if (task.ended) Release(task);
}

// A 1 s wait armed at game time 2.0 gets deadline 3.0. Kinds without a deadline are settled in
// Due.
void RoutineScheduler::Arm(Task& task, const Wait& wait) {
    task.armedFrame = Time::frameCount();
    switch (wait.kind()) {
        case Wait::Kind::Seconds: task.deadline = Time::time() + wait.seconds(); break;
        case Wait::Kind::RealSeconds: task.deadline = Time::unscaledTime() + wait.seconds(); break;
        default: task.deadline = 0.0; break;
    }
}

const Wait* RoutineScheduler::CurrentWait(const Task& task) const {
    return task.stack.empty() ? nullptr : task.stack.back()->pendingWait();
}

bool RoutineScheduler::Due(Task& task) {
    const Wait* wait = CurrentWait(task);
    if (!wait || wait->kind() == Wait::Kind::EndOfFrame) return false;
    // A wait armed in frame 10 is first considered in frame 11, even if its deadline has already
    // passed.
    if (task.armedFrame >= Time::frameCount()) return false;
    switch (wait->kind()) {
        case Wait::Kind::Seconds: return Time::time() >= task.deadline - kTimeSlack;
        case Wait::Kind::RealSeconds: return Time::unscaledTime() >= task.deadline - kTimeSlack;
        case Wait::Kind::Until:
        case Wait::Kind::While:
            try {
                return wait->ConditionMet();
            } catch (...) {
                LogFailure(task, std::current_exception());
                // The task is not executing here, so this releases it at once, and the wait must
                // not be used afterwards.
                End(task);
                return false;
            }
        default: return true;
    }
}

template <class Pick>
void RoutineScheduler::ResumeWhere(Pick pick) {
    // While a pass is running Sweep does nothing, so indices and task references hold even if a
    // routine calls Clear.
    ++passDepth_;
    // Routines started during the pass have already had their first step in Start and are left out
    // of it.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        if (!task.ended && !task.executing && pick(task)) Drive(task);
    }
    --passDepth_;
    Sweep();
}

void RoutineScheduler::ResumeFrameWaits() {
    ResumeWhere([this](Task& task) { return Due(task); });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Only routines already waiting when the step begins; others wait for the next frame's.
    std::vector<std::uint64_t> waiting;
    for (const auto& t : tasks_) {
        const Wait* wait = CurrentWait(*t);
        if (!t->ended && wait && wait->kind() == Wait::Kind::EndOfFrame) waiting.push_back(t->id);
    }
    ResumeWhere([&waiting](Task& task) { return std::find(waiting.begin(), waiting.end(), task.id) != waiting.end(); });
}

void RoutineScheduler::End(Task& task) {
    if (task.ended) return;
    // Set before any release, so the task is not resumed again even while its teardown is put off.
    task.ended = true;
    // A routine that stops itself is torn down once its step has returned to Drive.
    if (!task.executing) Release(task);
}

void RoutineScheduler::Release(Task& task) {
    if (task.released) return;
    // Destroying the frames can run code that comes back here, so the flag, the owner's count and
    // the stack are settled first and the frames go last, when the local leaves scope.
    task.released = true;
    if (task.ownerRef) --task.owner->routineCount_;
    task.stack.clear();
    Routine frames = std::move(task.root);
}

void RoutineScheduler::LogFailure(const Task& task, std::exception_ptr failure) const {
    const std::string what = ExceptionText(failure);
    const Component* owner = task.ownerRef.get();
    Log::Error("[Routine] Exception in routine on '" + (owner ? owner->name() : std::string("?")) + "': " + what);
}

void RoutineScheduler::Sweep() {
    if (passDepth_ > 0) return;
    // Tests released, not ended: a task that stopped itself is still in use by Drive until its
    // step returns.
    std::erase_if(tasks_, [](const auto& t) { return t->released; });
}

void RoutineScheduler::Clear() {
    // The size is read again each round, so routines started by destructors during the loop are
    // ended too.
    for (std::size_t i = 0; i < tasks_.size(); ++i) End(*tasks_[i]);
    Sweep();
}

}  // namespace engine
