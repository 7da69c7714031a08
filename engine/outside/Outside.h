#pragma once

namespace Outside {

/// Advances the stand-ins' clock and delivers their due callbacks. The engine
/// calls it once per frame on the main thread, with the frame's unscaled time.
void Tick(double unscaledDeltaSeconds);

/// Puts every stand-in, the clock, the overlay and the journal back to the
/// state of a fresh process. For tests; joins any native thread still running.
void ResetAll();

}  // namespace Outside
