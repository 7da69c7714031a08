/*
 * Loads the Challenge, Season and Space tables and the chapters at construction, and afterwards
 * answers which level a mode plays. Loading ends with checks that the endless modes have something
 * to repeat and that the random stage pools are large enough, so a faulty table stops construction
 * instead of a running game. Later calls combine these tables with the saved position: Challenge
 * clamps it into the chapters, while Season and Space cycle through their repeatable levels.
 * Chapters and repeat lists share the records of the tables, so a level is one object wherever it
 * is reached.
 */
#include "Project/Scripts/Configs/Provider_Level_Configs.h"

#include <algorithm>
#include <stdexcept>

#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Configs {

namespace {

// Keeps the table's order, which is the order in which the levels come round again.
std::vector<std::shared_ptr<Config_Level>> Repeats(const std::vector<std::shared_ptr<Config_Level>>& table) {
    std::vector<std::shared_ptr<Config_Level>> out;
    for (const auto& level : table)
        if (level->CanRepeat()) out.push_back(level);
    return out;
}

// With duplicate ids the first record wins. Null is an ordinary result here: chapters store it and
// the custom level search moves on to the next table.
std::shared_ptr<Config_Level> FindById(const std::vector<std::shared_ptr<Config_Level>>& table, const std::string& id) {
    for (const auto& level : table)
        if (level && level->Id() == id) return level;
    return nullptr;
}

// For lookups by an id that must exist; the message carries the id.
std::shared_ptr<Config_Level> FindOrThrow(const std::vector<std::shared_ptr<Config_Level>>& table,
                                          const std::string& id) {
    if (auto level = FindById(table, id)) return level;
    throw std::invalid_argument("Provider_Level_Configs-GetConfig_Level :: Level config not found! Input config id " +
                                id);
}

}  // namespace

Provider_Level_Configs::Provider_Level_Configs(Provider_Arcade_Level_Configs& arcadeProvider, Parser_Configs& parser,
                                               IProvider_Stages& stages)
    : _arcadeProvider(arcadeProvider), _parser(parser) {
    try {
        // The order matters: the chapters look their ids up in _challenge, and the pool check
        // walks the finished chapters.
        _challenge = _parser.ParseLevelsConfig(PKWRemoteConfigManager::GetStringValue(ChallengeKey, ""), ChallengeKey);
        _season = _parser.ParseLevelsConfig(PKWRemoteConfigManager::GetStringValue(SeasonKey, ""), SeasonKey);
        _space = _parser.ParseLevelsConfig(PKWRemoteConfigManager::GetStringValue(SpaceKey, ""), SpaceKey);
        _chapters = ParseChaptersConfig(PKWRemoteConfigManager::GetStringValue(ChapterKey, ""));
        _challengeRepeats = Repeats(_challenge);
        _seasonRepeats = Repeats(_season);
        _spaceRepeats = Repeats(_space);
        CheckRepeatable(_seasonRepeats, SeasonKey);
        CheckRepeatable(_spaceRepeats, SpaceKey);
        CheckRandomStagePools(stages);
    } catch (const Config_Error& e) {
        Engine::Log::Error(std::string("Provider_Level_Configs :: ") + e.what());
        throw;
    }
}

// Reads the rows by hand instead of through the level parser, as a chapter only needs an id and a
// list of level ids. "Id" may be absent, but when present it must be a text, so a JSON null is
// refused.
std::vector<Config_Chapter> Provider_Level_Configs::ParseChaptersConfig(std::string_view json) const {
    std::vector<Config_Chapter> chapters;
    const auto rows = Parser_Configs::ReadRows(json, ChapterKey);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string where = std::string(ChapterKey) + " row " + std::to_string(i);
        if (!row.is_object()) throw Config_Error(where + ": a row must be an object");
        Config_Chapter chapter;
        if (row.contains("Id")) {
            if (!row["Id"].is_string()) throw Config_Error(where + " field \"Id\": a text is required");
            chapter.Id = row["Id"].get<std::string>();
        }
        if (!row.contains("Levels") || !row["Levels"].is_string())
            throw Config_Error(where + " field \"Levels\": a text of level ids is required");
        // An unknown id leaves a null slot instead of being dropped, which keeps later levels at
        // their place: with "4,x,7" and no level x, index 2 is still level 7. An empty text still
        // splits into one piece, so each parsed chapter has at least one slot.
        for (const std::string& id : Parser_Configs::SplitIds(row["Levels"].get<std::string>()))
            chapter.Levels.push_back(FindById(_challenge, id));
        chapters.push_back(std::move(chapter));
    }
    return chapters;
}

// Applied to Season and Space, whose level index can run past the table; Challenge clamps its
// position instead.
void Provider_Level_Configs::CheckRepeatable(const std::vector<std::shared_ptr<Config_Level>>& repeats,
                                             const char* key) const {
    if (repeats.empty())
        throw Config_Error(std::string(key) +
                           " field \"Repeated\": no row is \"yes\"; the mode needs a repeatable level to "
                           "play after its last one");
}

void Provider_Level_Configs::CheckRandomStagePools(IProvider_Stages& stages) const {
    // Every Challenge level draws its stage count from a random pool, also when it names its stages.
    for (size_t c = 0; c < _chapters.size(); ++c) {
        const auto& levels = _chapters[c].Levels;
        for (size_t l = 0; l < levels.size(); ++l) {
            const auto& level = levels[l];
            // A slot whose id matched no record has no stage count to check.
            if (!level) continue;
            // A level naming three stages needs 3 from the pool, whatever its StageMax. One
            // without a list is measured by StageMax, the largest count it may ask for.
            const int needed = level->Stages ? static_cast<int>(level->Stages->size()) : level->StageMax();
            const int available = stages.CountRandomStageCandidates(static_cast<int>(c), static_cast<int>(l));
            // A pool of exactly the needed size passes, since the draw takes different templates
            // and can use each one once.
            if (needed > available)
                throw Config_Error(std::string(ChapterKey) + " row " + std::to_string(c) + " (Id \"" + _chapters[c].Id +
                                   "\") field \"Levels\": level \"" + level->Id() + "\" at place " + std::to_string(l) +
                                   " needs " + std::to_string(needed) + " random stages, its pool holds " +
                                   std::to_string(available));
        }
    }
}

const Config_Chapter& Provider_Level_Configs::GetChallengeConfig_Chapter(int chapterIndex) const {
    // The range is tested on the signed value, before the cast to size_t would turn -1 into a huge
    // index.
    if (chapterIndex < 0 || chapterIndex >= static_cast<int>(_chapters.size()))
        throw std::out_of_range("chapter index " + std::to_string(chapterIndex) + " is outside the " +
                                std::to_string(_chapters.size()) + " chapters");
    return _chapters[static_cast<size_t>(chapterIndex)];
}

// The index is a place in the chapter, not a level id. The result is null when the id at that
// place matched no level.
std::shared_ptr<Config_Level> Provider_Level_Configs::GetChallengeConfig_Level(const Config_Chapter& chapter,
                                                                               int index) const {
    if (index < 0 || index >= static_cast<int>(chapter.Levels.size()))
        throw std::out_of_range("level index " + std::to_string(index) + " is outside the " +
                                std::to_string(chapter.Levels.size()) + " levels of chapter \"" + chapter.Id + "\"");
    return chapter.Levels[static_cast<size_t>(index)];
}

std::shared_ptr<Config_Level> Provider_Level_Configs::GetChallengeConfig_Level(const std::string& levelId) const {
    return FindOrThrow(_challenge, levelId);
}
std::shared_ptr<Config_Level> Provider_Level_Configs::GetSeasonConfig_Level(const std::string& levelId) const {
    return FindOrThrow(_season, levelId);
}
std::shared_ptr<Config_Level> Provider_Level_Configs::GetSpaceConfig_Level(const std::string& levelId) const {
    return FindOrThrow(_space, levelId);
}

// Past the end it cycles: with 10 levels of which 3 repeat, index 10 plays repeats[0], 12 plays
// repeats[2] and 13 plays repeats[0] again.
std::shared_ptr<Config_Level> Provider_Level_Configs::GetCurrentLevel(
    int n, const std::vector<std::shared_ptr<Config_Level>>& table,
    const std::vector<std::shared_ptr<Config_Level>>& repeats) {
    if (n >= 0 && n < static_cast<int>(table.size())) return table[static_cast<size_t>(n)];
    // Also keeps the remainder below from dividing by zero.
    if (repeats.empty())
        throw std::out_of_range("level index " + std::to_string(n) + " is past a table without repeatable levels");
    // Counted from the end of the table, so the first index past it plays the first repeatable level.
    const int past = n - static_cast<int>(table.size());
    return repeats[static_cast<size_t>(past % static_cast<int>(repeats.size()))];
}

std::shared_ptr<Config_Level> Provider_Level_Configs::GetLastNeededLevel(Game::GameMode mode) const {
    // A custom level overrides the mode, even Normal. Arcade records are searched first, so they
    // win when an id occurs in several tables. An id found nowhere falls through to the regular
    // choice.
    if (SROptions::CustomLevelEnabled && SROptions::CustomLevelId) {
        const std::string& id = *SROptions::CustomLevelId;
        for (const auto& record : _arcadeProvider.SavedConfig_Arcade_Levels())
            if (record->Id() == id) return record;
        if (auto level = FindById(_challenge, id)) return level;
        if (auto level = FindById(_season, id)) return level;
        if (auto level = FindById(_space, id)) return level;
    }
    auto& userData = Data::Manager_Save::Instance()->UserData();
    switch (mode) {
        case Game::GameMode::Challenge: {
            // Must come before PlayedChapterIndex, which gives -1 without chapters and would be
            // cast to a huge index below.
            if (_chapters.empty()) throw std::out_of_range("the challenge table has no chapters");
            // A level index the chapter does not hold (a shorter table than the save knew, an edited
            // save) plays the chapter's nearest level.
            const Config_Chapter& current = _chapters[static_cast<size_t>(PlayedChapterIndex())];
            // Without levels the clamp below would get an upper bound of -1. Asking for index 0
            // instead throws the out_of_range that names the chapter.
            if (current.Levels.empty()) return GetChallengeConfig_Level(current, 0);
            // In a chapter of 5 levels a saved level 7 plays index 4 and a saved -2 plays index 0.
            return GetChallengeConfig_Level(current, std::clamp(Data::Manager_Save_Load::getCurrentChallenge_Level(), 0,
                                                                static_cast<int>(current.Levels.size()) - 1));
        }
        // The saved index goes in unclamped, because running past the table is what starts the
        // cycle of repeats.
        case Game::GameMode::Season: return GetCurrentLevel(userData.CurrentSeasonLevel, _season, _seasonRepeats);
        case Game::GameMode::Space: return GetCurrentLevel(userData.CurrentSpaceLevel, _space, _spaceRepeats);
        default: throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'mode')");
    }
}

// True once the saved chapter lies past the table, which is when PlayedChapterIndex falls back to
// the last one: with 8 chapters, a saved 7 gives false and a saved 8 gives true.
bool Provider_Level_Configs::IsChapterChapter() const {
    return Data::Manager_Save_Load::getCurrentChallenge_Chapter() >= static_cast<int>(_chapters.size());
}

}  // namespace Vorn::Configs
