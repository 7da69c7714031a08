#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Vorn::Configs {
class Config_Level;
}

namespace Vorn::UI {

/// The game-flow coordinator: the one scene object through which gameplay drives the screens of the
/// game scene. The game controller, the touch controller, the level runner and the end-of-game panel
/// call it; the interface builds it. Main thread only.
class UIManager : public Engine::Component {
public:
    // mode switches at a run start
    /// Normal and Challenge: main menu off, head-up display on.
    virtual void EnableGameUIArcade() = 0;
    virtual void EnableSeasonUI() = 0;
    virtual void EnableSpaceUI() = 0;
    virtual void EnableGameUIChallenge() = 0;
    virtual void DisableGameUIArcade() = 0;
    virtual void DisableGameUI() = 0;
    virtual void DisableGameUIChallenge() = 0;

    // in-run display
    /// At the first touch of a run.
    virtual void DisableHomeButton() = 0;
    virtual void SetProtectText(bool value) = 0;
    /// The revive countdown; `action` runs after it.
    virtual void ShowRevive(std::function<void()> action) = 0;

    // end of a run
    /// Starts the end-of-run sequence; the results are already applied. `levelName` is "c-l", one-based.
    virtual void GameOverHandler(bool isWin, const std::string& levelName) = 0;
    virtual void EnablePanel_Continue(bool isWin, const std::string& levelName) = 0;
    virtual Engine::Task<> PlayWinUe(std::function<void()> action, bool isMaxLevel) = 0;
    /// Back from a run to the main menu.
    virtual void OnHomeClick(bool showArcadeInfo) = 0;

    // gold and shop
    /// Pays `cost` gold; false (and the shop opens) when gold is short.
    virtual bool ReduceCurrency(int cost, const std::string& source) = 0;
    virtual void JumpShop() = 0;

    // challenge position
    /// The saved challenge level is the last of the saved chapter.
    virtual bool IsChapterMaxLevel() = 0;
    /// The saved challenge chapter is the last one.
    virtual bool IsMaxChapter() = 0;
    virtual std::shared_ptr<Configs::Config_Level> GetCurrentLevel() = 0;

protected:
    UIManager() = default;
    UIManager(const UIManager&) = default;
};

}  // namespace Vorn::UI
