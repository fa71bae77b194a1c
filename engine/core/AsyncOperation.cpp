// Progress and completion of a scene load or unload that runs over frames.
#include "engine/core/AsyncOperation.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (isDone_)
        callback(*this);
    else
        completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    progress_ = 1.0f;
    isDone_ = true;
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (const std::exception& e) {
            Log::Error(std::string("[SceneManager] completion callback threw: ") + e.what());
        }
    }
}

}  // namespace engine
