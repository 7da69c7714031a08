#pragma once

#include <map>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/IProvider_Stages.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/Stages/Loader_Stage_Templates.h"
#include "engine/core/Log.h"

namespace LevelsTest {

/// A stage template with nothing in it but its background of vertical scale `height`.
inline const Vorn::Stages::BaseStage& MakeStage(const std::string& id, float height = 10.0f) {
    return Vorn::Stages::Loader_Stage_Templates::LoadStageFromText(
        "{\"id\":\"" + id + "\",\"height\":" + std::to_string(height) + "}", "test stage " + id);
}

/// A stage catalogue over a few empty stages, with a pool of a chosen size for random draws.
class StageCatalogueStub : public Vorn::Configs::IProvider_Stages {
public:
    explicit StageCatalogueStub(const std::vector<std::string>& ids, int poolSize = 10) : _poolSize(poolSize) {
        for (const auto& id : ids) _stages[id] = &MakeStage(id);
    }
    const Vorn::Stages::BaseStage* GetStageObject(const std::string& stageId) const override {
        auto it = _stages.find(stageId);
        if (it != _stages.end()) return it->second;
        Engine::Log::Error("Provider_Stages-GetStageObject :: Stage object not found! Input stage id " + stageId);
        return nullptr;
    }
    std::vector<const Vorn::Stages::BaseStage*> GetRandomStageObject(int counts) const override {
        return std::vector<const Vorn::Stages::BaseStage*>(static_cast<size_t>(counts), _stages.begin()->second);
    }
    const Vorn::Configs::ChallengeBgGradient* GetChallengeBgGradient(const std::string&) const override {
        return nullptr;
    }
    int CountRandomStageCandidates(int, int) const override { return _poolSize; }

private:
    std::map<std::string, const Vorn::Stages::BaseStage*> _stages;
    int _poolSize;
};

}  // namespace LevelsTest
