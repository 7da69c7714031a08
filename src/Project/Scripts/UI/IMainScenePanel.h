#pragma once

namespace Vorn::UI {

/// The main screen's tab bar.
class IMainScenePanel {
public:
    virtual ~IMainScenePanel() = default;

    /// The main menu's bottom button row is showing.
    virtual bool IsMainMenu() const = 0;
    virtual void OnShopClick() = 0;
    virtual void OnSkinClick() = 0;
    virtual void OnMainMenuClick() = 0;
    /// A run starts (from the game controller).
    virtual void StartGame() = 0;
    /// Back from a run (from the game-flow coordinator).
    virtual void ExitGame() = 0;
};

}  // namespace Vorn::UI
