#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Vorn::Stages {
class BaseStage;
}

namespace Vorn::Configs {

/// The background gradient of one Challenge level; id "{chapter}_{level}", both 0-based.
struct ChallengeBgGradient {
    std::string id;
    Engine::Color startColor;
    Engine::Color endColor;
};

/// The stage catalogue: stage templates by id, random stages for Challenge levels, gradients.
class IProvider_Stages {
public:
    virtual ~IProvider_Stages() = default;
    /// The first template with that id; null (logged) when none.
    virtual const Stages::BaseStage* GetStageObject(const std::string& stageId) const = 0;
    /// `counts` different templates drawn at random from the pool of the saved challenge position.
    virtual std::vector<const Stages::BaseStage*> GetRandomStageObject(int counts) const = 0;
    /// The first gradient with that id; null (logged) when none.
    virtual const ChallengeBgGradient* GetChallengeBgGradient(const std::string& id) const = 0;
    /// How many stages GetRandomStageObject can draw at a challenge position (0-based chapter and
    /// level), so the level tables can be checked against the pools before anything plays.
    virtual int CountRandomStageCandidates(int chapter, int level) const = 0;
};

}  // namespace Vorn::Configs
