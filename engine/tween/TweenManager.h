// Creates, runs and stops tweens and delayed calls; the application updates it once a frame.
#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace engine {

class TweenCore;

// The application owns one and calls Update(Time's delta, Time's unscaled delta) in the
// frame's tween phase, after routines and before LateUpdate. A tween created before that
// phase moves in the same frame; one created by a tween callback moves from the next frame.
// A frame time of 0 (time scale 0) leaves game-time tweens where they are.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager made last that still lives, or null: components reach the one the host runs.
    static TweenManager* current();

    void Update(float scaledDelta, float unscaledDelta);

    // The start value is read through getter when the tween first runs, after its delay.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
             float duration);
    // Nothing is written before the tween first runs, after its delay.
    Tween FromTo(std::function<void(float)> setter, float startValue, float endValue, float duration);

    // N floats moved together (positions, colours): one curve, one set of callbacks.
    template <std::size_t N>
    Tween ToValues(std::type_identity_t<std::function<std::array<float, N>()>> getter,
                   std::type_identity_t<std::function<void(const std::array<float, N>&)>> setter,
                   const std::array<float, N>& endValue, float duration) {
        return AddValueTween(
            [getter = std::move(getter)](std::span<float> out) {
                const std::array<float, N> values = getter();
                std::copy(values.begin(), values.end(), out.begin());
            },
            ArrayWriter<N>(std::move(setter)), {endValue.begin(), endValue.end()}, std::nullopt, duration);
    }

    template <std::size_t N>
    Tween FromToValues(std::type_identity_t<std::function<void(const std::array<float, N>&)>> setter,
                       const std::array<float, N>& startValue, const std::array<float, N>& endValue,
                       float duration) {
        return AddValueTween({}, ArrayWriter<N>(std::move(setter)), {endValue.begin(), endValue.end()},
                             std::vector<float>(startValue.begin(), startValue.end()), duration);
    }

    // The callback runs each time the wait ends (once, unless loops are set); on real time
    // when ignoreTimeScale.
    Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = false);
    Sequence CreateSequence();

    // These act on tweens the manager runs, not on those inside sequences, and return how
    // many they reached. An unset id or a null target reaches none.
    int Kill(const TweenId& id, bool complete = false);
    int KillByTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const TweenId& id);
    int CompleteByTarget(const void* target);
    bool IsTweening(const TweenId& id) const;
    bool IsTweeningTarget(const void* target) const;
    // Live tweens, paused and completed ones kept alive included.
    int Count() const;

private:
    using Match = std::function<bool(const TweenCore&)>;
    using Reader = std::function<void(std::span<float>)>;
    using Writer = std::function<void(std::span<const float>)>;

    template <std::size_t N>
    static Writer ArrayWriter(std::function<void(const std::array<float, N>&)> setter) {
        return [setter = std::move(setter)](std::span<const float> in) {
            std::array<float, N> values{};
            std::copy(in.begin(), in.end(), values.begin());
            setter(values);
        };
    }

    Tween AddValueTween(Reader reader, Writer writer, std::vector<float> endValues,
                        std::optional<std::vector<float>> startValues, float duration);
    Tween Adopt(std::shared_ptr<TweenCore> core);
    int Apply(const Match& match, const std::function<void(TweenCore&)>& action);
    bool Any(const Match& match) const;

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    TweenManager* previous_ = nullptr;
    bool updating_ = false;
};

}  // namespace engine
