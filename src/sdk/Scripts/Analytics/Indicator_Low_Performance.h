#pragma once

#include <optional>
#include <string>

namespace VESTRA::Analytics {

/// Watches the frame rate against the SDK setting "low_fps_threshold" and reports a low frame rate
/// at most once per level the game names.
class Indicator_Low_Performance {
public:
    void Tick();
    void SetLevel(int level) { _lastLevel = std::to_string(level); }
    void SetLevel(const std::string& level) { _lastLevel = level; }

private:
    std::optional<std::string> _lastLevel;
    std::optional<std::string> _lastLowPerformanceLevel;
};

}  // namespace VESTRA::Analytics
