#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Stages {
class BaseStage;
}

namespace Vorn::Configs {

/// Stage templates of a level, in play order; a null entry is an id the catalogue lacks.
using StageTemplates = std::vector<const Stages::BaseStage*>;

/// One level of a table. Id and the stage numbers are fixed at construction; Stages may be replaced.
class Config_Level {
public:
    Config_Level(std::string id, std::optional<StageTemplates> stages, bool canRepeat, int stageCount, int stageMin,
                 int stageMax);
    virtual ~Config_Level() = default;

    bool CanRepeat() const { return _canRepeat; }
    const std::string& Id() const { return _id; }
    /// 0 means the number of stage templates.
    int StageCount() const { return _stageCount; }
    int StageMin() const { return _stageMin; }
    /// Inclusive.
    int StageMax() const { return _stageMax; }
    /// Absent when the table row names no stages.
    std::optional<StageTemplates> Stages;

    /// StageCount when it is not 0, otherwise the number of stage templates.
    int GetStageCount() const;
    /// The bounds of a random stage count, for Challenge levels without stage ids.
    std::pair<int, int> GetRandomStage() const { return {_stageMin, _stageMax}; }

protected:
    bool _canRepeat = false;
    std::string _id;
    int _stageCount = 0;
    int _stageMin = 0;
    int _stageMax = 0;
};

}  // namespace Vorn::Configs
