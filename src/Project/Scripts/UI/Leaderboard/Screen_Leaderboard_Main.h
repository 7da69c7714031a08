#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/di/Inject.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class DiContainer;
class Image;
class LocalizedText;
class UIGradient;
}  // namespace Engine

namespace Vorn::Advertising {
class Controller_Advertising;
}
namespace Vorn::Controllers {
class Controller_Popup;
}
namespace Vorn::Leaderboards {
class Controller_Leaderboard;
}

namespace Vorn::UI::Leaderboard {

class Animation_Leaderboard_Clouds;
class Controller_Leaderboard_UI;
class List_Leaderboard_Players;

/// The league's main screen: its name and colours, the players list, and the double-score,
/// no-thanks and back buttons. It opens and closes under the loading cover.
class Screen_Leaderboard_Main : public Engine::Clonable<Screen_Leaderboard_Main>, public Engine::IInjectable {
public:
    /// The buttons' authored disappearing state.
    static constexpr const char* DisappearState = "Disappear";

    Screen_Leaderboard_Main() = default;

    void Construct(Animation_Leaderboard_Clouds& leaderboardAnimation_Clouds,
                   Leaderboards::Controller_Leaderboard& leaderboardController);
    void InjectDependencies(Engine::DiContainer& container) override;
    /// The league flow introduces itself when it is built (it is built from the screens).
    void SetLeaderboardUIController(Controller_Leaderboard_UI& leaderboardUIController) {
        _leaderboardUIController = &leaderboardUIController;
    }

    Leaderboard::List_Leaderboard_Players* List_Leaderboard_Players() const;
    /// The double-score button was pressed.
    Engine::Event<>& OnDoubleScoreClicked() { return _onDoubleScoreClicked; }

    /// From the main menu: the list at the player's place, the back button labelled "back_button".
    void ShowScreenInMainMenu(std::function<void()> onCloudsOut);
    /// After a run: the buttons hidden; `onCloudsIn` then `onCloudsOut` as the cover opens.
    void ShowScreenAfterGame(std::function<void()> onCloudsIn, std::function<void()> onCloudsOut);
    /// The current league's name, colours and decorations; fully opaque.
    void SetupScreen();
    void EnableDoubleScoreButton();
    void SetDoubleScoreButtonsInteractable(bool value);
    void EnableBackButtonInMenu();
    void EnableBackButtonAfterGame();
    /// No thanks is shown exactly when the double-score button is.
    void TryEnableNoThanksButton();
    /// Lets the offer disappear, then `onComplete`.
    void DisableDoubleScoreButton(std::function<void()> onComplete);
    /// Fades the screen out over about a second, then `onComplete`.
    void StartExitAnimation(std::function<void()> onComplete);
    /// Leaves under the cover, then the league flow's way back.
    void DisableScreen();

    // buttons
    void OnDoubleScoreClickedHandler();
    void OnNoThanksClickedHandler();
    void OnBackClickedHandler();

    // scene values
    Engine::Handle<Engine::Button> _doubleScoreButton, _noThanksButton;
    Engine::Handle<Engine::Animator> _doubleScoreAnimator, _noThanksAnimator, _backButtonAnimator;
    Engine::Handle<Engine::UIGradient> _backgroundGradient;
    Engine::Handle<Engine::Image> _bottomLeftDeco, _bottomRightDeco;
    Engine::Handle<Engine::UIGradient> _listGradient;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::LocalizedText> _localize;
    Engine::Handle<Engine::LocalizedText> _backButtonLocalize;
    Engine::Handle<Leaderboard::List_Leaderboard_Players> _leaderboardPlayersList;

private:
    Engine::Routine DisableDoubleScoreButtonAnimation(std::function<void()> onComplete);
    Engine::Routine ExitAnimation(std::function<void()> onComplete);
    void SetBackButton(const char* term);
    static void SetObjectActive(Engine::Component* component, bool value);
    static bool IsObjectActive(const Engine::Component* component);

    Advertising::Controller_Advertising* _advertisingController = nullptr;
    Controller_Leaderboard_UI* _leaderboardUIController = nullptr;
    Controllers::Controller_Popup* _controllerPopup = nullptr;
    Animation_Leaderboard_Clouds* _leaderboardAnimation_Clouds = nullptr;
    Leaderboards::Controller_Leaderboard* _leaderboardController = nullptr;
    Engine::Event<> _onDoubleScoreClicked;

    VORN_SCENE_FIELDS(_doubleScoreButton, _noThanksButton, _doubleScoreAnimator, _noThanksAnimator, _backButtonAnimator,
                      _backgroundGradient, _bottomLeftDeco, _bottomRightDeco, _listGradient, _canvasGroup, _localize,
                      _backButtonLocalize, _leaderboardPlayersList)
};

}  // namespace Vorn::UI::Leaderboard
