/*
 * Checks the engine's easing functions against reference formulas in double precision. The table
 * pairs an Ease value with its formula, and the first test runs each pair over nine times from 0
 * to 1, so another ease is covered by adding a row. The remaining tests look at progress outside 0
 * to 1 and at curves whose values leave that range.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace Engine {
namespace {

// The closed forms, written out in double precision independently of the engine's code.
constexpr double kPi = std::numbers::pi;
constexpr double c1 = 1.70158;
constexpr double c2 = c1 * 1.525;
// Makes in-back end at 1, since at t = 1 its formula comes down to c3 - c1.
constexpr double c3 = c1 + 1.0;

// Four parabolas of equal steepness, joined at 1/2.75, 2/2.75 and 2.5/2.75. The value is 1 at each
// join and at t = 1, so the curve has no jumps.
double Bounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Shifts t so that 0 is the low point of this arc, at height 0.75. For t = 0.5 this leaves
        // -0.04545, and the result is 0.015625 + 0.75 = 0.765625.
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

struct EaseCase {
    const char* name;
    Ease ease;
    std::function<double(double)> f;
};

const EaseCase kCases[] = {
    {"Linear", Ease::Linear, [](double t) { return t; }},
    {"InSine", Ease::InSine, [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {"OutSine", Ease::OutSine, [](double t) { return std::sin(t * kPi / 2); }},
    {"InOutSine", Ease::InOutSine, [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
    {"InQuad", Ease::InQuad, [](double t) { return t * t; }},
    {"OutQuad", Ease::OutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
    {"InOutQuad", Ease::InOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
    {"InCubic", Ease::InCubic, [](double t) { return t * t * t; }},
    {"OutCubic", Ease::OutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
    {"InOutCubic", Ease::InOutCubic,
     [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
    {"InQuart", Ease::InQuart, [](double t) { return std::pow(t, 4); }},
    {"OutQuart", Ease::OutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
    {"InOutQuart", Ease::InOutQuart,
     [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
    {"InQuint", Ease::InQuint, [](double t) { return std::pow(t, 5); }},
    {"OutQuint", Ease::OutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
    {"InOutQuint", Ease::InOutQuint,
     [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
    {"InExpo", Ease::InExpo, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
    {"OutExpo", Ease::OutExpo, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {"InOutExpo", Ease::InOutExpo,
     [](double t) {
         // The ends are exact cases: the formula gives 2^-10 / 2, about 0.0005, at t = 0 and
         // misses 1 by as much at t = 1, far beyond the tolerances.
         if (t == 0 || t == 1) return t;
         return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
     }},
    {"InCirc", Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {"OutCirc", Ease::OutCirc, [](double t) { return std::sqrt(1 - std::pow(t - 1, 2)); }},
    {"InOutCirc", Ease::InOutCirc,
     [](double t) {
         // Two quarter circles that meet at 0.5: t = 0.4 gives (1 - 0.6) / 2 = 0.2, and t = 0.6
         // gives (0.6 + 1) / 2 = 0.8.
         return t < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * t, 2))) / 2
                        : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
     }},
    {"InElastic", Ease::InElastic,
     [](double t) {
         // Needed for t = 0, where the formula would give about -0.0005.
         if (t == 0 || t == 1) return t;
         return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3));
     }},
    {"OutElastic", Ease::OutElastic,
     [](double t) {
         // Needed for t = 1, where the fading wave would still add about 0.0005.
         if (t == 0 || t == 1) return t;
         return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1;
     }},
    {"InOutElastic", Ease::InOutElastic,
     [](double t) {
         if (t == 0 || t == 1) return t;
         // At t = 0.5 this sine is -1, so both halves give 0.5 and meet without a jump.
         double s = std::sin((20 * t - 11.125) * (2 * kPi / 4.5));
         return t < 0.5 ? -(std::pow(2, 20 * t - 10) * s) / 2 : std::pow(2, -20 * t + 10) * s / 2 + 1;
     }},
    {"InBack", Ease::InBack, [](double t) { return c3 * t * t * t - c1 * t * t; }},
    {"OutBack", Ease::OutBack, [](double t) { return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2); }},
    {"InOutBack", Ease::InOutBack,
     [](double t) {
         return t < 0.5 ? (std::pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                        : (std::pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
     }},
    {"InBounce", Ease::InBounce, [](double t) { return 1 - Bounce(1 - t); }},
    {"OutBounce", Ease::OutBounce, [](double t) { return Bounce(t); }},
    {"InOutBounce", Ease::InOutBounce,
     [](double t) { return t < 0.5 ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2; }},
};

TEST(EaseTest, EveryEaseMatchesItsClosedFormAtSampleTimes) {
    const double samples[] = {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0};
    for (const EaseCase& c : kCases) {
        for (double t : samples) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << t);
            EXPECT_NEAR(Easing::Evaluate(c.ease, static_cast<float>(t)), c.f(t), 2e-5);
        }
        // The ends have a bound twenty times tighter than the samples, which a curve that merely
        // comes near 0 or 1 would fail.
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0, 1e-6) << c.name;
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0, 1e-6) << c.name;
    }
}

TEST(EaseTest, ProgressOutsideTheRunIsClamped) {
    // Unclamped, the formulas would run far off: out-back gives about -4.3 at -0.5, and 1.5 to the
    // fourth power is about 5.06.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuart, 1.5f), 1.0f);
}

TEST(EaseTest, BackEasesOvershoot) {
    // Out-back passes the end before settling; in-back first moves below the start.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    // The cubic part adds 0.073 and the square part takes away 0.153, leaving about -0.08.
    // Out-back at 0.7 mirrors this with about 1.08.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
}

}  // namespace
}  // namespace Engine
