#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Level.h"

namespace Vorn::Configs {

/// One challenge chapter: its levels in play order (a null entry is an id the level table lacks).
struct Config_Chapter {
    std::string Id;
    std::vector<std::shared_ptr<Config_Level>> Levels;
};

}  // namespace Vorn::Configs
