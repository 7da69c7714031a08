#pragma once

namespace Engine {

/// Easing curves of the tweening library. Each maps a linear progress in [0, 1] to an eased
/// progress with f(0) = 0 and f(1) = 1; the Back and Elastic families overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// Overshoot of the Back eases (about 10 % past the end).
inline constexpr float kBackOvershoot = 1.70158f;

/// Closed forms of the eases.
class Easing {
public:
    /// The eased progress at t; t outside [0, 1] is clamped.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
