#pragma once

#include <string>

#include "Project/Scripts/Configs/Config_Chapter.h"
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"

namespace Vorn::UI {

/// The saved challenge position as the screens show it: one-based chapter, a dash, one-based level.
inline std::string ChallengePositionText() {
    return std::to_string(Data::Manager_Save_Load::getCurrentChallenge_Chapter() + 1) + "-" +
           std::to_string(Data::Manager_Save_Load::getCurrentChallenge_Level() + 1);
}

/// The number of levels of the saved challenge chapter; 0 when the saved chapter is past the table.
inline int SavedChapterLevelCount(const Configs::IProvider_Level_Configs& levels) {
    const auto& chapters = levels.GetChallengeConfig_AllChapter();
    const int chapter = Data::Manager_Save_Load::getCurrentChallenge_Chapter();
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) return 0;
    return static_cast<int>(chapters[chapter].Levels.size());
}

}  // namespace Vorn::UI
