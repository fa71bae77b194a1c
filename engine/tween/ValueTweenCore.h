// A tween of one or more floats read and written through callbacks.
#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class ValueTweenCore : public TweenCore {
public:
    using Reader = std::function<void(std::span<float>)>;
    using Writer = std::function<void(std::span<const float>)>;

    // Without start values the reader supplies them when the tween first runs.
    ValueTweenCore(Reader reader, Writer writer, std::vector<float> endValues,
                   std::optional<std::vector<float>> startValues);

protected:
    void Startup() override;
    void Render(int loop, double timeInLoop, bool fromUpdate) override;
    void RenderStart(bool replay) override;

private:
    Reader reader_;
    Writer writer_;
    std::vector<float> target_;
    std::optional<std::vector<float>> from_;
    std::vector<float> start_;
    std::vector<float> end_;
    std::vector<float> current_;
};

}  // namespace engine
