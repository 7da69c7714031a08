/*
 * Turns a linear progress into an eased one by clamping it and then picking a closed formula by
 * enumerator. Most in-out curves are built from their in form by InOut, while sine, elastic and
 * back write out both halves. Nothing is stored between calls, so the result depends on the
 * arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out from an in curve: the first half runs the in curve at double speed, the second mirrors it.
template <class F>
float InOut(F in, float t) {
    // With the square as `in`, t = 0.75 gives 1 - 0.25 / 2 = 0.875. The halves meet at 0.5 as long
    // as in(1) is 1.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

// Plain multiplication keeps the sign of a negative base, which OutBack needs: Power(-0.5, 3) is
// -0.125.
float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The clamp keeps the square roots of the Circ curves off negative input and makes the exact
    // comparisons with 0 and 1 below catch out-of-range progress too.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    constexpr float c1 = kBackOvershoot;
    constexpr float c3 = c1 + 1.0f;
    constexpr float elastic = 2.0f * kPi / 3.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return Power(t, 2);
        case Ease::OutQuad: return 1.0f - Power(1.0f - t, 2);
        case Ease::InOutQuad: return InOut([](float x) { return Power(x, 2); }, t);
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return 1.0f - Power(1.0f - t, 3);
        case Ease::InOutCubic: return InOut([](float x) { return Power(x, 3); }, t);
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return 1.0f - Power(1.0f - t, 4);
        case Ease::InOutQuart: return InOut([](float x) { return Power(x, 4); }, t);
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return 1.0f - Power(1.0f - t, 5);
        case Ease::InOutQuint: return InOut([](float x) { return Power(x, 5); }, t);
        // The power alone would start at 2^-10, about 0.001, instead of 0; at t = 1 it is exactly
        // 1.
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return InOut([](float x) { return std::pow(2.0f, 10.0f * x - 10.0f); }, t);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc: return InOut([](float x) { return 1.0f - std::sqrt(1.0f - x * x); }, t);
        case Ease::InElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * elastic);
        case Ease::OutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * elastic) + 1.0f;
        case Ease::InOutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            constexpr float c5 = 2.0f * kPi / 4.5f;
            // At t = 0.5 the sine is -1, so both branches give 0.5 and the curve has no jump.
            float s = std::sin((20.0f * t - 11.125f) * c5);
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                            : std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
        }
        // Because c3 is c1 + 1, the curve still ends at 1. At t = 0.5 it is about -0.088, below
        // the start.
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: return 1.0f + c3 * Power(t - 1.0f, 3) + c1 * Power(t - 1.0f, 2);
        case Ease::InOutBack: {
            constexpr float c2 = c1 * 1.525f;
            return t < 0.5f ? (Power(2.0f * t, 2) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                            : (Power(2.0f * t - 2.0f, 2) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut([](float x) { return 1.0f - OutBounce(1.0f - x); }, t);
    }
    // Reached only by a value that is no enumerator; it eases linearly.
    return t;
}

}  // namespace Engine
