#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Level.h"
#include "engine/json/Json.h"

namespace Vorn::Configs {

/// One arcade (Normal-mode) level with its adaptive data. The table fields come from the arcade
/// table; LevelStartsCount, LevelFinishCount, Progress, ProgressValue and Probability change while
/// the game runs. Saved as one JSON object per record in the save record (stage templates excluded).
class Config_Arcade_Level : public Config_Level {
public:
    Config_Arcade_Level(std::string id, int index, bool saveProgress, int finishRepeatedStartsCount,
                        int finishRepeatedFinishesCount, int unlockSessionsCount, int unlockLevelFinishesCount,
                        float progressStart, float progressChangeStart, float progressChangeWin,
                        float progressChangeLose, float progressMinimum, float progressMaximum, float progressCustom,
                        int progressReverseRule, float progressValueMinimum, float progressValueMaximum,
                        float progressValueCustom, int progressValueReverseRule, int probabilityMinimum,
                        int probabilityMaximum, int probabilityCustom, int probabilityReverseRule,
                        std::vector<float> probabilityCoefficient, std::optional<StageTemplates> stages, int stageCount,
                        int stageMin, int stageMax);

    int Index = 0;
    bool SaveProgress = false;
    int LevelStartsCount = 0;
    int LevelFinishCount = 0;
    int FinishRepeatedStartsCount = 0;
    int FinishRepeatedFinishesCount = 0;
    int UnlockSessionsCount = 0;
    int UnlockLevelFinishesCount = 0;
    float Progress = 0.0f;
    float ProgressStart = 0.0f;
    float ProgressChangeStart = 0.0f;
    float ProgressChangeWin = 0.0f;
    float ProgressChangeLose = 0.0f;
    float ProgressMinimum = 0.0f;
    float ProgressMaximum = 0.0f;
    float ProgressCustom = 0.0f;
    int ProgressReverseRule = 0;
    float ProgressValue = 0.0f;
    float ProgressValueMinimum = 0.0f;
    float ProgressValueMaximum = 0.0f;
    float ProgressValueCustom = 0.0f;
    int ProgressValueReverseRule = 0;
    float Probability = 0.0f;
    int ProbabilityMinimum = 0;
    int ProbabilityMaximum = 0;
    int ProbabilityCustom = 0;
    int ProbabilityReverseRule = 0;
    std::vector<float> ProbabilityCoefficient;

    /// The saved form: "Id", "CanRepeat", "StageCount", "StageMin", "StageMax", then every arcade field.
    Engine::JsonValue ToJson() const;
    /// A record read back from the save; it has no stage templates. Throws Engine::JsonError.
    static Config_Arcade_Level FromJson(const Engine::JsonValue& value);
};

}  // namespace Vorn::Configs
