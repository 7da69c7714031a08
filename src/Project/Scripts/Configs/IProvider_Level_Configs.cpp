/*
 * Fits the saved chapter into the table: with 5 chapters, a saved 5 gives 4.
 */
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"

#include <algorithm>

#include "Project/Scripts/Data/Manager_Save_Load.h"

namespace Vorn::Configs {

int IProvider_Level_Configs::PlayedChapterIndex() const {
    const int count = static_cast<int>(GetChallengeConfig_AllChapter().size());
    // An empty table must leave here, because clamp needs an upper bound no lower than its lower
    // one.
    if (count == 0) return -1;
    return std::clamp(Data::Manager_Save_Load::getCurrentChallenge_Chapter(), 0, count - 1);
}

}  // namespace Vorn::Configs
