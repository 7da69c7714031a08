/*
 * Turns each tick's frame time into a rate and reports a rate below the configured threshold,
 * together with the current level.
 */
#include "sdk/Scripts/Analytics/Indicator_Low_Performance.h"

#include "engine/core/Time.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"

namespace VESTRA::Analytics {

void Indicator_Low_Performance::Tick() {
    const int threshold = Internal::Config_VESTRA_Game::Instance().GetIntValue("low_fps_threshold");
    if (threshold <= 0) return;
    const double delta = Engine::Time::DeltaTime();
    // A frozen frame (time scale 0) has no rate to judge.
    if (delta <= 0.0) return;
    // A delta of 0.04 s gives 25 fps, which is low for a threshold of 30.
    const float fps = static_cast<float>(1.0 / delta);
    if (fps >= static_cast<float>(threshold)) return;
    Core::Log::Instance().Debug("Detected low performance indication", "Tick");
    // Only the last reported level is remembered, so levels 3, 4, 3 can each report.
    if (!_lastLevel || _lastLevel->empty() || _lastLevel == _lastLowPerformanceLevel) return;
    _lastLowPerformanceLevel = _lastLevel;
    Analytics_VESTRA::Instance()->LogEvent_Low_Performance(*_lastLevel, fps, threshold);
}

}  // namespace VESTRA::Analytics
