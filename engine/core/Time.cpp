/*
 * Reads and sets the time values of the current runtime, keeping none itself. Inside a fixed step
 * the delta and game-time getters switch to fixed-step values, so the same calling code suits both
 * kinds of update.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
Runtime::TimeState& T() { return Runtime::Current().TimeValues(); }
}  // namespace

double Time::DeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
double Time::UnscaledDeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime; }
double Time::GameTime() { return T().inFixedStep ? FixedTime() : T().time; }
double Time::UnscaledTime() { return T().unscaledTime; }
double Time::RealtimeSinceStartup() { return Runtime::Current().GetClock().Now(); }
double Time::TimeScale() { return T().timeScale; }
void Time::SetTimeScale(double scale) {
    VORN_CHECK(scale >= 0.0, "the time scale cannot be negative", return );
    T().timeScale = scale;
}
double Time::FixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(double seconds) {
    VORN_CHECK(seconds > 0.0, "the fixed step must be positive", return );
    T().fixedDeltaTime = seconds;
}
// Multiplied rather than summed, so rounding does not build up over the steps: 150 steps of 0.02 s
// give 3 s. The current step length applies to all steps counted so far.
double Time::FixedTime() { return static_cast<double>(T().fixedSteps) * T().fixedDeltaTime; }
std::int64_t Time::FrameCount() { return T().frameCount; }

}  // namespace Engine
