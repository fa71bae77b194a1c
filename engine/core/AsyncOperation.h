// Progress and completion of a scene load or unload that runs over frames.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    // 0 until the loading step first takes it up, 0.9 while activation is held back, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Runs once when the operation is done, or at once when it already is.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    void Complete();

    float progress_ = 0.0f;
    bool isDone_ = false;
    bool allowSceneActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
