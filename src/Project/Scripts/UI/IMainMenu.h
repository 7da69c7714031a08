#pragma once

#include <functional>

#include "Project/Scripts/UI/IMainMenuPanel.h"

namespace Vorn::UI {

/// The main menu as the game-flow coordinator and the premium panel see it.
class IMainMenu : public IMainMenuPanel {
public:
    /// Shows the menu; without `showLogo` the run summary shows in its place.
    virtual void Enable(bool showLogo) = 0;
    virtual void Disable() = 0;
    virtual void OpenPremiumScreen() = 0;
    virtual void UpdatePurchasedInfo() = 0;
    /// Back from a run: the menu, then the Challenge start when `isOpen`.
    virtual void OnChallengeStartClick(bool isOpen) = 0;
    virtual void UpdateGiftSlider() = 0;
    /// The menu's bottom button row is showing.
    virtual bool IsMainMenu() const = 0;
    /// The chapter-unlock animation; `exit` runs when the player dismisses it.
    virtual void ShowUnlockNewChapter(std::function<void()> exit) = 0;
};

}  // namespace Vorn::UI
