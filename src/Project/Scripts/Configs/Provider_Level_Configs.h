#pragma once

#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "engine/di/Inject.h"

namespace Vorn::Configs {

class Provider_Arcade_Level_Configs;

/// Keeps the Challenge, chapter, Season and Space tables parsed from the game settings and answers
/// which level a mode plays next. Construction throws Config_Error naming the table, the row and
/// the field when a table cannot be played: it does not parse, a Season or Space table has no
/// repeatable level, or a Challenge level asks for more random stages than its pool holds.
class Provider_Level_Configs : public IProvider_Level_Configs {
public:
    using Interfaces = Engine::Interfaces<IProvider_Level_Configs>;
    using Dependencies = Engine::Dependencies<Provider_Arcade_Level_Configs&, Parser_Configs&, IProvider_Stages&>;

    static constexpr const char* ChallengeKey = "level_config_challenge";
    static constexpr const char* SeasonKey = "level_config_season";
    static constexpr const char* SpaceKey = "level_config_space";
    static constexpr const char* ChapterKey = "chapter_config_challenge";

    Provider_Level_Configs(Provider_Arcade_Level_Configs& arcadeProvider, Parser_Configs& parser,
                           IProvider_Stages& stages);

    const std::vector<Config_Chapter>& GetChallengeConfig_AllChapter() const override { return _chapters; }
    const Config_Chapter& GetChallengeConfig_Chapter(int chapterIndex) const override;
    std::shared_ptr<Config_Level> GetChallengeConfig_Level(const Config_Chapter& chapter, int index) const override;
    std::shared_ptr<Config_Level> GetChallengeConfig_Level(const std::string& levelId) const override;
    std::shared_ptr<Config_Level> GetSeasonConfig_Level(const std::string& levelId) const override;
    std::shared_ptr<Config_Level> GetSpaceConfig_Level(const std::string& levelId) const override;
    std::shared_ptr<Config_Level> GetLastNeededLevel(Game::GameMode mode) const override;

    /// The saved challenge chapter index is past the last chapter.
    bool IsChapterChapter() const;

    const std::vector<std::shared_ptr<Config_Level>>& ChallengeLevels() const { return _challenge; }
    const std::vector<std::shared_ptr<Config_Level>>& SeasonLevels() const { return _season; }
    const std::vector<std::shared_ptr<Config_Level>>& SpaceLevels() const { return _space; }

    /// Entry n of the table; past its end, the repeatable levels in turn: entry (n - table length) mod R.
    static std::shared_ptr<Config_Level> GetCurrentLevel(int n, const std::vector<std::shared_ptr<Config_Level>>& table,
                                                         const std::vector<std::shared_ptr<Config_Level>>& repeats);

private:
    std::vector<Config_Chapter> ParseChaptersConfig(std::string_view json) const;
    void CheckRepeatable(const std::vector<std::shared_ptr<Config_Level>>& repeats, const char* key) const;
    void CheckRandomStagePools(IProvider_Stages& stages) const;

    Provider_Arcade_Level_Configs& _arcadeProvider;
    Parser_Configs& _parser;
    std::vector<std::shared_ptr<Config_Level>> _challenge;
    std::vector<Config_Chapter> _chapters;
    std::vector<std::shared_ptr<Config_Level>> _season;
    std::vector<std::shared_ptr<Config_Level>> _space;
    std::vector<std::shared_ptr<Config_Level>> _challengeRepeats;
    std::vector<std::shared_ptr<Config_Level>> _seasonRepeats;
    std::vector<std::shared_ptr<Config_Level>> _spaceRepeats;
};

}  // namespace Vorn::Configs
