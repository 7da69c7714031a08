/*
 * Builds the play order of arcade levels and adapts the saved records as levels are played.
 * CreateLevelsConfigsArray filters the provider's records, refreshes their progress and
 * probability, and orders them into _sequence, where _currentIndex marks the level to play. The
 * level events then change progress and counters in the saved records, and those changes affect
 * eligibility and odds only when the next sequence is built. Both paths end by having the provider
 * write the records to the user data.
 */
#include "Project/Scripts/Configs/Controller_Arcade_Levels.h"

#include <algorithm>
#include <cmath>

#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "extensions/FloatExtensions.h"
#include "extensions/IListExtensions.h"

namespace Vorn::Configs {

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Both ends are inclusive and the bounds may come in either order, so 5 is in range for (10, 0).
bool InRange(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

// Rule 4 of both corrections: the nearer bound, the minimum on a tie.
float Nearer(float value, float minimum, float maximum) {
    // Between 0 and 10, a value of 7 gives 10, while 5 is a tie and gives 0.
    return std::fabs(maximum - value) < std::fabs(minimum - value) ? maximum : minimum;
}

std::vector<std::shared_ptr<Config_Arcade_Level>> ByIndex(
    const std::vector<std::shared_ptr<Config_Arcade_Level>>& records) {
    auto sorted = records;
    // Stable, so records with the same Index keep their incoming order. Only the copied list of
    // pointers is reordered.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    return sorted;
}

}  // namespace

Controller_Arcade_Levels::Controller_Arcade_Levels(Provider_Arcade_Level_Configs& provider,
                                                   Controllers::IController_Level& levelController,
                                                   Controllers::IController_Game& gameController)
    : _provider(provider), _levelController(levelController), _gameController(gameController) {
    // The callbacks capture this, so the subscriptions must not outlive the controller; the
    // destructor releases them through Dispose.
    _levelStarted = _levelController.OnLevelStarted().Subscribe([this] { OnLevelStartHandler(); });
    _levelFinished = _levelController.OnLevelFinished().Subscribe([this](bool isWin) { OnLevelFinishHandler(isWin); });
    _gameEnd = _levelController.OnGameEnd().Subscribe([this](bool isWin) { OnGameEndHandler(isWin); });
    CreateLevelsConfigsArray();
}

Controller_Arcade_Levels::~Controller_Arcade_Levels() { Dispose(); }

void Controller_Arcade_Levels::Dispose() {
    _levelStarted.Reset();
    _levelFinished.Reset();
    _gameEnd.Reset();
}

bool Controller_Arcade_Levels::IsEligible(const Config_Arcade_Level& r, int arcadePlayedCount,
                                          int levelWinInArcadeCount) {
    // A limit of -1 switches that condition off. Both unlock conditions must hold.
    const bool unlocked = (r.UnlockSessionsCount == -1 || arcadePlayedCount >= r.UnlockSessionsCount) &&
                          (r.UnlockLevelFinishesCount == -1 || levelWinInArcadeCount >= r.UnlockLevelFinishesCount);
    if (!unlocked) return false;
    const bool startsSet = r.FinishRepeatedStartsCount != -1;
    const bool finishesSet = r.FinishRepeatedFinishesCount != -1;
    // The limits are inclusive: with a limit of 3, a count of 3 still passes and 4 does not.
    const bool startsOk = r.LevelStartsCount <= r.FinishRepeatedStartsCount;
    const bool finishesOk = r.LevelFinishCount <= r.FinishRepeatedFinishesCount;
    if (!startsSet && !finishesSet) return true;
    if (startsSet && !finishesSet) return startsOk;
    if (!startsSet) return finishesOk;
    // With both limits set, the level drops out only once both are exceeded. With limits of 3
    // starts and 1 finish, a level started 5 times and won once stays eligible.
    return startsOk || finishesOk;
}

void Controller_Arcade_Levels::UpdateProgressValue(Config_Arcade_Level& r) {
    // This correction overwrites Progress itself, so later changes build on the corrected value. A
    // rule outside 1 to 4 leaves it out of range.
    if (!InRange(r.Progress, r.ProgressMinimum, r.ProgressMaximum)) {
        switch (r.ProgressReverseRule) {
            case 1: r.Progress = r.ProgressCustom; break;
            case 2: r.Progress = r.ProgressMinimum; break;
            case 3: r.Progress = r.ProgressMaximum; break;
            case 4: r.Progress = Nearer(r.Progress, r.ProgressMinimum, r.ProgressMaximum); break;
            default: break;
        }
    }
    r.ProgressValue = r.Progress;
    // Unlike the check above, this one acts when the value lies inside the band and moves it to an
    // edge or the custom value; outside the band, ProgressValue equals Progress.
    if (InRange(r.Progress, r.ProgressValueMinimum, r.ProgressValueMaximum)) {
        switch (r.ProgressValueReverseRule) {
            case 1: r.ProgressValue = r.ProgressValueCustom; break;
            case 2: r.ProgressValue = r.ProgressValueMinimum; break;
            case 3: r.ProgressValue = r.ProgressValueMaximum; break;
            case 4: {
                // For a band of 40 to 60, 45 becomes 40 and 55 becomes 60. The middle, 50, is
                // equally far from both, so it takes the custom value instead of the minimum.
                const float middle = (r.ProgressValueMinimum + r.ProgressValueMaximum) / 2.0f;
                r.ProgressValue = Hubrin::Extensions::FloatExtensions::Approx(r.ProgressValue, middle)
                                      ? r.ProgressValueCustom
                                      : Nearer(r.ProgressValue, r.ProgressValueMinimum, r.ProgressValueMaximum);
                break;
            }
            default: break;
        }
    }
}

// Run UpdateProgressValue first, since the curve is evaluated at ProgressValue. The coefficient
// group, however, is chosen by Progress. Access through at() throws std::out_of_range on a short
// list, and progress below the threshold needs all 34 entries.
void Controller_Arcade_Levels::UpdateProbability(Config_Arcade_Level& r) {
    const std::vector<float>& c = r.ProbabilityCoefficient;
    // c[0] is a threshold; c[1..11], c[12..22] and c[23..33] serve progress equal to, above and below it.
    const size_t k = r.Progress < c.at(0) ? 23 : (r.Progress > c.at(0) ? 12 : 1);
    const float v = r.ProgressValue;
    // The inner sum adds an exponential term and a power term in v; the outer step raises it to a
    // power, scales it and adds an offset. With k = 1, v = 10, c[2] = 0, c[3] = 1, c[6] = 1, c[7]
    // = 2, c[8] = 0 and c[9] = 1, inner is 20. Then c[1] = 1, c[10] = 1 and c[11] = 5 give p = 25.
    const float inner = c.at(k + 1) * std::pow(c.at(k + 2), c.at(k + 3) * (c.at(k + 4) + v)) +
                        c.at(k + 5) * std::pow(c.at(k + 6) * (c.at(k + 7) + v), c.at(k + 8));
    const float p = c.at(k + 10) + c.at(k) * std::pow(inner, c.at(k + 9));
    r.Probability = p;
    const float lo = static_cast<float>(r.ProbabilityMinimum);
    const float hi = static_cast<float>(r.ProbabilityMaximum);
    // The minimum must not exceed the maximum here, as the bounds are not swapped the way InRange
    // does it.
    if (p > hi || p < lo) {
        switch (r.ProbabilityReverseRule) {
            case 1: r.Probability = static_cast<float>(r.ProbabilityCustom); break;
            case 2: r.Probability = lo; break;
            case 3: r.Probability = hi; break;
            case 4: r.Probability = Nearer(p, lo, hi); break;
            default: break;
        }
    }
}

// Suppose the fixed places are 1 to 4 and there is a random pool. Resuming at 3 gives 3, 4, the
// pool, then 1, 2. Without a resume level the order is 1, 2, 3, 4, then the pool.
std::vector<std::shared_ptr<Config_Arcade_Level>> Controller_Arcade_Levels::RestoreConfigsSequence(
    const std::vector<std::shared_ptr<Config_Arcade_Level>>& eligible, const std::string& lastSavedLevelId) {
    std::vector<std::shared_ptr<Config_Arcade_Level>> sequence;
    std::shared_ptr<Config_Arcade_Level> resume;
    for (const auto& r : eligible)
        if (r->Id() == lastSavedLevelId) {
            resume = r;
            break;
        }
    std::shared_ptr<Config_Arcade_Level> first = resume;
    if (!first)
        for (const auto& r : eligible)
            if (r->Index == 1) {
                first = r;
                break;
            }
    // If neither a resume level nor a level with Index 1 is eligible, the sequence starts with the
    // lowest Index above 1.
    const int minIndex = first ? first->Index : 1;
    if (first) sequence.push_back(first);

    auto inSequence = [&](const std::shared_ptr<Config_Arcade_Level>& r) {
        return std::find(sequence.begin(), sequence.end(), r) != sequence.end();
    };
    for (const auto& r : ByIndex(eligible))
        if (r->Index != 0 && r->Index > minIndex && !inSequence(r)) sequence.push_back(r);

    std::vector<std::shared_ptr<Config_Arcade_Level>> pool;
    // Index 0 marks a level without a fixed place. One with no positive probability is left out of
    // the draw.
    for (const auto& r : eligible)
        if (r->Index == 0 && r->Probability > 0.0f) pool.push_back(r);
    // The loop ends because each draw removes its pick from the pool, so a pool entry is drawn
    // once and higher probabilities tend to come earlier.
    while (!pool.empty())
        sequence.push_back(Hubrin::Extensions::IListExtensions::PopRandomWithProbability(
                               pool, [](const std::shared_ptr<Config_Arcade_Level>& r) { return r->Probability; })
                               .first);

    if (resume)
        for (const auto& r : ByIndex(eligible))
            if (r->Index > 0 && r->Index < resume->Index) sequence.push_back(r);
    return sequence;
}

void Controller_Arcade_Levels::CreateLevelsConfigsArray() {
    auto& userData = Data::Manager_Save::Instance()->UserData();
    std::vector<std::shared_ptr<Config_Arcade_Level>> eligible;
    for (const auto& r : _provider.SavedConfig_Arcade_Levels())
        if (IsEligible(*r, userData.ArcadePlayedCount, userData.LevelWinInArcadeCount)) eligible.push_back(r);
    // Must come before RestoreConfigsSequence, which draws by the fresh probabilities. Records
    // that are not eligible keep their old values.
    for (const auto& r : eligible) {
        UpdateProgressValue(*r);
        UpdateProbability(*r);
    }
    _currentIndex = 0;
    _sequence = RestoreConfigsSequence(eligible, userData.LastSavedLevelId.value_or(""));
    if (_sequence.empty())
        Engine::Log::Error("Controller_Arcade_Levels :: level_config_arcade: no level is eligible for this game");
    // Saves the corrected progress and probabilities, even when the sequence came out empty.
    _provider.WriteToUserData();
}

std::shared_ptr<Config_Level> Controller_Arcade_Levels::GetCurrentConfig() const {
    // In a simulation the generated list takes precedence; an index beyond its end falls through
    // to the normal sequence.
    if (SROptions::ArcadeSimulationEnabled && _currentIndex >= 0 &&
        _currentIndex < static_cast<int>(SROptions::GeneratedConfig_Arcade_Levels.size()))
        return SROptions::GeneratedConfig_Arcade_Levels[static_cast<size_t>(_currentIndex)];
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_sequence.size())) {
        Engine::Log::Error("Controller_Arcade_Levels :: GetCurrentConfig - level_config_arcade gave no level to play");
        return nullptr;
    }
    return _sequence[static_cast<size_t>(_currentIndex)];
}

// The runner's level is matched by Id so that changes go to the provider's record, which is the
// one being saved. The cast gives null for a level of another type or no level at all. The handler
// name only serves the log message.
std::shared_ptr<Config_Arcade_Level> Controller_Arcade_Levels::FindSavedRecord(const char* handler) const {
    auto current = std::dynamic_pointer_cast<Config_Arcade_Level>(_levelController.CurrentConfig_Level());
    if (!current) {
        Engine::Log::Error(std::string("Controller_Arcade_Levels :: ") + handler +
                           " - can't parse level config to arcade level config!");
        return nullptr;
    }
    for (const auto& r : _provider.SavedConfig_Arcade_Levels())
        if (r->Id() == current->Id()) return r;
    Engine::Log::Error(std::string("Controller_Arcade_Levels :: ") + handler +
                       " - can't find saved arcade level config!");
    return nullptr;
}

void Controller_Arcade_Levels::OnLevelStartHandler() {
    if (_gameController.CurrentGameMode() != Game::GameMode::Normal || SROptions::ArcadeSimulationEnabled) return;
    auto record = FindSavedRecord("OnLevelStartHandler");
    if (!record) return;
    // Only levels flagged SaveProgress become resume points; the others leave the previous one in
    // place.
    if (record->SaveProgress) Data::Manager_Save::Instance()->UserData().LastSavedLevelId = record->Id();
    // Applied at each start, retries included, while LevelStartsCount grows once per game. Three
    // starts with a change of -2 lower Progress by 6 but add 1 to the count. The range is not
    // enforced until the next sequence is built.
    record->Progress += record->ProgressChangeStart;
    if (!Contains(_startedThisGame, record->Id())) {
        Engine::Numbers::Increment(record->LevelStartsCount);
        _startedThisGame.push_back(record->Id());
    }
    _provider.WriteToUserData();
}

void Controller_Arcade_Levels::OnLevelFinishHandler(bool isWin) {
    if (_gameController.CurrentGameMode() != Game::GameMode::Normal) return;
    if (isWin) {
        // A win moves on and wraps after the last level, so with five levels index 4 goes to 0. A
        // loss keeps the index, so the same level comes up again.
        _currentIndex += 1;
        if (_currentIndex >= static_cast<int>(_sequence.size())) _currentIndex = 0;
        Engine::Numbers::Increment(Data::Manager_Save::Instance()->UserData().LevelWinInArcadeCount);
    }
    // Placed after the index step so that a simulated game still advances, while the level records
    // stay untouched.
    if (SROptions::ArcadeSimulationEnabled) return;
    // The record is found through the runner's current level and not through _currentIndex, which
    // a win has already moved.
    auto record = FindSavedRecord("OnLevelFinishHandler");
    if (!record) return;
    record->Progress += isWin ? record->ProgressChangeWin : record->ProgressChangeLose;
    if (isWin && !Contains(_wonThisGame, record->Id())) {
        Engine::Numbers::Increment(record->LevelFinishCount);
        _wonThisGame.push_back(record->Id());
    }
    _provider.WriteToUserData();
}

void Controller_Arcade_Levels::OnGameEndHandler(bool /*isWin*/) {
    // Clearing both lists lets the next game count each level's first start and first win again.
    // The sequence and index stay until CreateLevelsConfigsArray runs.
    _startedThisGame.clear();
    _wonThisGame.clear();
}

}  // namespace Vorn::Configs
