/*
 * Stores a level's fixed data and works out how many stages it has.
 */
#include "Project/Scripts/Configs/Config_Level.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Configs {

Config_Level::Config_Level(std::string id, std::optional<StageTemplates> stages, bool canRepeat, int stageCount,
                           int stageMin, int stageMax)
    : Stages(std::move(stages)),
      _canRepeat(canRepeat),
      _id(std::move(id)),
      _stageCount(stageCount),
      _stageMin(stageMin),
      _stageMax(stageMax) {}

// An explicit count wins over the templates. With _stageCount 0 and four templates the result is
// 4, null entries included; without templates it is 0.
int Config_Level::GetStageCount() const {
    if (_stageCount != 0) return _stageCount;
    return Stages ? static_cast<int>(Stages->size()) : 0;
}

}  // namespace Vorn::Configs
