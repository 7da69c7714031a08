/*
 * Converts level outcomes to readable names for log text.
 */
#include "sdk/Scripts/Analytics/LevelStatus.h"

namespace VESTRA::Analytics {

std::string LevelStatusName(LevelStatus status) {
    switch (status) {
        case LevelStatus::Fail: return "Fail";
        case LevelStatus::Success: return "Success";
        case LevelStatus::Start: return "Start";
        case LevelStatus::Restart: return "Restart";
        case LevelStatus::Continue: return "Continue";
    }
    // Reached by values outside the enumerators, for example 7, which gives "7".
    return std::to_string(static_cast<int>(status));
}

}  // namespace VESTRA::Analytics
