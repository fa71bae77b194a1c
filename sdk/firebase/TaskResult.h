// How an asynchronous call of the Firebase stand-ins ended.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

enum class TaskState { Running, RanToCompletion, Faulted, Canceled };

std::string_view TaskStateName(TaskState state);

struct TaskFailure {
    std::string message;
    // The service's error name when the failure is the service's own, not a local fault.
    std::optional<std::string> firebaseError;
};

struct TaskResult {
    TaskState state = TaskState::Running;
    std::vector<TaskFailure> failures;

    bool IsCompleted() const { return state == TaskState::RanToCompletion; }
    bool IsFaulted() const { return state == TaskState::Faulted; }
    bool IsCanceled() const { return state == TaskState::Canceled; }

    static TaskResult Completed() { return {TaskState::RanToCompletion, {}}; }
    static TaskResult Failed(TaskFailure failure) { return {TaskState::Faulted, {std::move(failure)}}; }
};

}  // namespace sdk
