#pragma once

#include <cstdint>
#include <string>

#include "Project/Scripts/Data/Manager_Save_Load.h"

namespace Vorn::UI {

/// The saved challenge position as the screens show it: one-based chapter, a dash, one-based level
/// (counted wide: a saved index may stand at INT_MAX).
inline std::string ChallengePositionText() {
    return std::to_string(std::int64_t{Data::Manager_Save_Load::getCurrentChallenge_Chapter()} + 1) + "-" +
           std::to_string(std::int64_t{Data::Manager_Save_Load::getCurrentChallenge_Level()} + 1);
}

}  // namespace Vorn::UI
