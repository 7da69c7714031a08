#pragma once

#include <functional>

#include "Project/Scripts/Game/GameMode.h"
#include "engine/core/Event.h"

namespace Vorn::Analytics {

/// What the completed-level analytics read: the level runner's level-finished notification and
/// current level number, and the game controller's mode.
struct Sources_Complete_Level_Analytics {
    Engine::Event<bool>* OnLevelFinished = nullptr;
    std::function<int()> CurrentLevelNumber;
    std::function<Game::GameMode()> CurrentGameMode;
};

/// Prunes the save record's milestone list `CompletedLevelEventsNumbers` when a Normal-mode level
/// is won. Subscribes when built and unsubscribes when disposed. Main thread only.
class Handler_Complete_Level_Analytics {
public:
    explicit Handler_Complete_Level_Analytics(Sources_Complete_Level_Analytics sources);
    ~Handler_Complete_Level_Analytics() { Dispose(); }
    Handler_Complete_Level_Analytics(const Handler_Complete_Level_Analytics&) = delete;
    Handler_Complete_Level_Analytics& operator=(const Handler_Complete_Level_Analytics&) = delete;

    void Dispose() { _subscription.Reset(); }
    /// On a Normal-mode win: removes (current level number - 1) from the list when it holds it, then saves.
    void OnLevelFinished(bool isWin);

private:
    Sources_Complete_Level_Analytics _sources;
    Engine::Subscription _subscription;
};

}  // namespace Vorn::Analytics
