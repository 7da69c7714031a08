#pragma once

#include <cstdint>
#include <string>

#include "Project/Scripts/Configs/Config_Chapter.h"
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"

namespace Vorn::UI {

/// The saved challenge position as the screens show it: one-based chapter, a dash, one-based level
/// (counted wide: a saved index may stand at INT_MAX).
inline std::string ChallengePositionText() {
    return std::to_string(std::int64_t{Data::Manager_Save_Load::getCurrentChallenge_Chapter()} + 1) + "-" +
           std::to_string(std::int64_t{Data::Manager_Save_Load::getCurrentChallenge_Level()} + 1);
}

/// The number of levels of the chapter the tables play (the saved one, or the last once every
/// chapter is cleared); 0 without chapters.
inline int PlayedChapterLevelCount(const Configs::IProvider_Level_Configs& levels) {
    const int played = levels.PlayedChapterIndex();
    return played < 0 ? 0 : static_cast<int>(levels.GetChallengeConfig_Chapter(played).Levels.size());
}

}  // namespace Vorn::UI
