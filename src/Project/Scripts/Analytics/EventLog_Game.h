#pragma once

namespace Vorn::Analytics {

class Handler_Firebase_Analytics;

/// The game event log that screens and the SDK's ad wrappers write to: the one the SDK analytics
/// component holds. Main thread only.
Handler_Firebase_Analytics& EventLog_Game();

}  // namespace Vorn::Analytics
