// Handle to a routine running on a component, for stopping it or asking whether it runs.
#include "engine/core/Coroutine.h"

#include "engine/core/Application.h"

namespace engine {

bool Coroutine::IsRunning() const {
    Application* app = Application::current();
    return id_ != 0 && app && app->routines().IsRunning(*this);
}

}  // namespace engine
