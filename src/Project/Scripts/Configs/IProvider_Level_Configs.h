#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Chapter.h"
#include "Project/Scripts/Configs/Config_Level.h"
#include "Project/Scripts/Game/GameMode.h"

namespace Vorn::Configs {

/// The level tables of the Challenge, Season and Space modes.
class IProvider_Level_Configs {
public:
    virtual ~IProvider_Level_Configs() = default;
    virtual const std::vector<Config_Chapter>& GetChallengeConfig_AllChapter() const = 0;
    /// Throws std::out_of_range outside the chapters.
    virtual const Config_Chapter& GetChallengeConfig_Chapter(int chapterIndex) const = 0;
    /// Levels[index] of the chapter; throws std::out_of_range outside its levels.
    virtual std::shared_ptr<Config_Level> GetChallengeConfig_Level(const Config_Chapter& chapter, int index) const = 0;
    /// The first record with that id; throws std::invalid_argument when none.
    virtual std::shared_ptr<Config_Level> GetChallengeConfig_Level(const std::string& levelId) const = 0;
    virtual std::shared_ptr<Config_Level> GetSeasonConfig_Level(const std::string& levelId) const = 0;
    virtual std::shared_ptr<Config_Level> GetSpaceConfig_Level(const std::string& levelId) const = 0;
    /// The level the mode plays next; throws std::out_of_range (parameter "mode") for Normal.
    virtual std::shared_ptr<Config_Level> GetLastNeededLevel(Game::GameMode mode) const = 0;

    /// The chapter the tables play: the saved one, or the last one once every chapter is cleared
    /// (the saved chapter then lies past the table); -1 when there are no chapters.
    int PlayedChapterIndex() const;
};

}  // namespace Vorn::Configs
