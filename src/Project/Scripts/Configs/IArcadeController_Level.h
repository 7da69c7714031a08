#pragma once

#include <memory>

#include "Project/Scripts/Configs/Config_Level.h"

namespace Vorn::Configs {

/// The sequence of arcade levels of a Normal game.
class IArcadeController_Level {
public:
    virtual ~IArcadeController_Level() = default;
    /// Computes the sequence of a new game and goes to its start.
    virtual void CreateLevelsConfigsArray() = 0;
    /// The level to play now; null (with a logged error) when the sequence is empty.
    virtual std::shared_ptr<Config_Level> GetCurrentConfig() const = 0;
};

}  // namespace Vorn::Configs
