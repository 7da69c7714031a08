#include "Project/Scripts/Analytics/EventLog_Game.h"

#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"

namespace Vorn::Analytics {

Handler_Firebase_Analytics& EventLog_Game() {
    if (auto* sdk = VESTRA::Analytics::Analytics_VESTRA::Instance())
        if (auto* held = dynamic_cast<Handler_Firebase_Analytics*>(&sdk->Handler_Firebase_Analytics())) return *held;
    // Once quitting has begun the component is not made again, and one made before the game bound
    // its log holds none of ours; late entries still reach the log.
    static Handler_Firebase_Analytics late;
    return late;
}

}  // namespace Vorn::Analytics
