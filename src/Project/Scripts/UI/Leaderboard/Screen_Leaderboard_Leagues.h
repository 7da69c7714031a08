#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
}
namespace Vorn::Controllers {
class Controller_Popup;
}
namespace Vorn::Leaderboards {
class Controller_Leaderboard;
class Provider_Leaderboard_League_Configs;
}  // namespace Vorn::Leaderboards

namespace Vorn::UI::Leaderboard {

class Animation_Leaderboard_Clouds;
class Controller_Leaderboard_UI;
class Model_Leaderboard_League_View;

/// Every league as a badge in a row: the league just completed shrinks back, then the new one grows.
class Screen_Leaderboard_Leagues : public Engine::Clonable<Screen_Leaderboard_Leagues>, public Engine::IInjectable {
public:
    Screen_Leaderboard_Leagues() = default;

    /// Also sets up one badge per league.
    void Construct(Controllers::Controller_Popup& controllerPopup,
                   Leaderboards::Controller_Leaderboard& leaderboardController,
                   Leaderboards::Provider_Leaderboard_League_Configs& leaderboardLeagueConfigsProvider,
                   Animation_Leaderboard_Clouds& cloudsAnimation);
    void InjectDependencies(Engine::DiContainer& container) override;
    /// The league flow introduces itself when it is built (it is built from the screens).
    void SetLeaderboardUIController(Controller_Leaderboard_UI& leaderboardUIController) {
        _leaderboardUIController = &leaderboardUIController;
    }

    /// Shown, the badges placed for the league the player is in now.
    void SetScreenState();
    /// Plays the badges' change once per showing.
    void EnableScreen();
    /// Leaves under the cover, stopping the badges, then the league flow's way back.
    void OnNextClicked();

    // scene values
    std::vector<Engine::Handle<Model_Leaderboard_League_View>> _views;

private:
    Model_Leaderboard_League_View* View(int index) const;

    Controllers::Controller_Popup* _controllerPopup = nullptr;
    Controller_Leaderboard_UI* _leaderboardUIController = nullptr;
    Leaderboards::Controller_Leaderboard* _leaderboardController = nullptr;
    Leaderboards::Provider_Leaderboard_League_Configs* _leaderboardLeagueConfigsProvider = nullptr;
    Animation_Leaderboard_Clouds* _cloudsAnimation = nullptr;
    bool _screenEnabled = false;

    VORN_SCENE_FIELDS(_views)
};

}  // namespace Vorn::UI::Leaderboard
