/*
 * Declares the screen shown for a newly reached league, which opens in two steps: first the
 * coloured background, then the animated objects. The scene fields are public so that the builder
 * can fill them, while the controller comes from injection and the callback from each EnableScreen
 * call.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class Image;
class LocalizationParams;
class LocalizedText;
class RichText;
class SceneObject;
class UIGradient;
}  // namespace Engine

namespace Vorn::Leaderboards {
class Controller_Leaderboard;
}

namespace Vorn::UI::Leaderboard {

/// Introduces the league the player has just reached: its cup, name and colours.
class Screen_Leaderboard_New_League : public Engine::Clonable<Screen_Leaderboard_New_League>,
                                      public Engine::IInjectable {
public:
    // The name under which EnableScreen hands over the translated percent text; a label
    // translation has to use this same name to receive it.
    static constexpr const char* LocalizationParamName = "PERCENT";

    Screen_Leaderboard_New_League() = default;

    void Construct(Leaderboards::Controller_Leaderboard& leaderboardController);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// Shows the current league; `onNextClicked` replaces any earlier subscriber.
    void EnableScreen(std::function<void()> onNextClicked);
    void EnableObjects();
    // Also hides the animated objects, but keeps the stored callback.
    void DisableScreen();
    void OnNextClickedHandler();

    // scene values
    std::vector<Engine::Handle<Engine::SceneObject>> _allAnimatedObjects;
    Engine::Handle<Engine::Image> _cup;
    Engine::Handle<Engine::UIGradient> _backgroundGradient;
    Engine::Handle<Engine::Image> _bottomLeftDeco, _bottomRightDeco;
    Engine::Handle<Engine::RichText> _hintText;
    Engine::Handle<Engine::LocalizedText> _localizeLeagueName, _localizeLabel;
    // Holds the parameter for _localizeLabel; the builder takes both from the same text object.
    Engine::Handle<Engine::LocalizationParams> _localizationParamsManager;
    Engine::Handle<Engine::Image> _backgroundLight;

private:
    // Null until Construct runs.
    Leaderboards::Controller_Leaderboard* _leaderboardController = nullptr;
    std::function<void()> OnNextClicked;

    // The controller and the callback are not listed, as they are set at run time.
    VORN_SCENE_FIELDS(_allAnimatedObjects, _cup, _backgroundGradient, _bottomLeftDeco, _bottomRightDeco, _hintText,
                      _localizeLeagueName, _localizeLabel, _localizationParamsManager, _backgroundLight)
};

}  // namespace Vorn::UI::Leaderboard
