/*
 * Reacts to finished levels by taking one matching number out of the saved milestone list; losses,
 * other modes and numbers not on the list leave the save untouched.
 */
#include "Project/Scripts/Analytics/Handler_Complete_Level_Analytics.h"

#include <algorithm>

#include "Project/Scripts/Data/Manager_Save.h"

namespace Vorn::Analytics {

Handler_Complete_Level_Analytics::Handler_Complete_Level_Analytics(Sources_Complete_Level_Analytics sources)
    : _sources(std::move(sources)) {
    if (_sources.OnLevelFinished)
        _subscription = _sources.OnLevelFinished->Subscribe(
            Engine::Delegate<void(bool)>::Bind(this, &Handler_Complete_Level_Analytics::OnLevelFinished));
}

void Handler_Complete_Level_Analytics::OnLevelFinished(bool isWin) {
    // Without a mode source the level counts as Normal.
    const Game::GameMode mode = _sources.CurrentGameMode ? _sources.CurrentGameMode() : Game::GameMode::Normal;
    if (!isWin || mode != Game::GameMode::Normal) return;
    // With the current number at 8 this looks for 7; without a number source it looks for -1.
    const int milestone = (_sources.CurrentLevelNumber ? _sources.CurrentLevelNumber() : 0) - 1;
    auto* save = Data::Manager_Save::Instance();
    auto& list = save->UserData().CompletedLevelEventsNumbers;
    const auto it = std::find(list.begin(), list.end(), milestone);
    if (it == list.end()) return;
    list.erase(it);
    save->SaveUserData();
}

}  // namespace Vorn::Analytics
