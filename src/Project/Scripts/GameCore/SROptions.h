#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Configs {
class Config_Arcade_Level;
}

/// The debug options' class-wide flags that gameplay reads. None is saved; each keeps its value
/// until the options panel or the game changes it, or the process ends.
class SROptions {
public:
    /// The balloon, the cover and the stage editor's player ignore obstacles.
    static inline bool IsImmune = false;
    /// The next level looked up is CustomLevelId; no results are applied at game end.
    static inline bool CustomLevelEnabled = false;
    static inline std::optional<std::string> CustomLevelId;
    /// The arcade selector plays GeneratedConfig_Arcade_Levels in order; no stage palette applies.
    static inline bool ArcadeSimulationEnabled = false;
    static inline std::vector<std::shared_ptr<Vorn::Configs::Config_Arcade_Level>> GeneratedConfig_Arcade_Levels;
    static inline bool isEnableLevelUI = false;
    static inline int ChallengeMapCheatIndex = 0;
};
