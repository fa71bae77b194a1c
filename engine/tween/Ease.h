// Easing curves: map the linear progress of a tween onto the shape of its motion.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when its caller names no curve.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress t in [0, 1] (clamped) to eased progress; exactly 0 at 0 and 1 at 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace engine
