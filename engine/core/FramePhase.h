// Frame steps that other modules fill in through Application::AddFrameHook.
#pragma once

#include <cstdint>

namespace engine {

enum class FramePhase {
    Input,   // after time, before scene loading
    Tweens,  // after the routines step, before LateUpdate
    Render,  // after LateUpdate, before end-of-frame routines
};

struct FrameHookToken {
    std::uint64_t id = 0;
    friend bool operator==(const FrameHookToken&, const FrameHookToken&) = default;
};

}  // namespace engine
