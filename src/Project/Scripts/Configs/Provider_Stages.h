#pragma once

#include <string>
#include <vector>

#include "Project/Scripts/Configs/IProvider_Stages.h"
#include "engine/di/Inject.h"

namespace Vorn::Configs {

/// The stage catalogue asset: every stage template, the two random pools of the Challenge mode
/// and the background gradients of its levels.
class Provider_Stages : public IProvider_Stages {
public:
    using Interfaces = Engine::Interfaces<IProvider_Stages>;
    static constexpr const char* AssetPath = "Configs/Provider_Stages.json";
    /// Prefix of the ids the random pools may draw.
    static constexpr const char* RandomStagePrefix = "stage_";
    static constexpr const char* ShortStageId = "stage_short";
    /// The low pool serves the first LowPoolLevels levels of the first chapter.
    static constexpr int LowPoolLevels = 5;

    std::vector<const Stages::BaseStage*> _stages;
    std::vector<const Stages::BaseStage*> _lowStages;
    std::vector<const Stages::BaseStage*> _challengeStages;
    std::vector<ChallengeBgGradient> bgGradients;

    const std::vector<const Stages::BaseStage*>& Stages() const { return _stages; }

    /// Reads the catalogue and loads every stage file it lists into its template. Throws
    /// Config_Error naming the file, the list and the id on a missing or repeated stage.
    static Provider_Stages Load();

    const Stages::BaseStage* GetStageObject(const std::string& stageId) const override;
    /// Throws Config_Error when the pool holds fewer candidates than asked for.
    std::vector<const Stages::BaseStage*> GetRandomStageObject(int counts) const override;
    const ChallengeBgGradient* GetChallengeBgGradient(const std::string& id) const override;
    int CountRandomStageCandidates(int chapter, int level) const override;

    /// The pool GetRandomStageObject draws from for a challenge position, and its name.
    const std::vector<const Stages::BaseStage*>& PoolFor(int chapter, int level, std::string* name = nullptr) const;
    /// The templates of a pool that may be drawn: ids starting with "stage_", "stage_short" excluded.
    static std::vector<const Stages::BaseStage*> Candidates(const std::vector<const Stages::BaseStage*>& pool);
    /// Rebuilds the gradient table: chapters 0 to 10, levels 0 to 4.
    void Set();
};

}  // namespace Vorn::Configs
