#include "Project/Scripts/Analytics/EventLog_Game.h"

#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"

namespace Vorn::Analytics {

Handler_Firebase_Analytics& EventLog_Game() {
    static Handler_Firebase_Analytics log;
    return log;
}

}  // namespace Vorn::Analytics
