/*
 * Declares the component that hides and shows the main menu's parts and raises an event when the
 * menu is back. The rects come from the scene, and the private array keeps their rest heights
 * between the two moves.
 */
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine {
class RectTransform;
}

namespace Vorn::UI {

/// Moves the menu's parts off the screen and back (wired to scene events; nothing calls it).
class Handler_Main_Menu_Animation : public Engine::Clonable<Handler_Main_Menu_Animation> {
public:
    // Distance in anchored units: a part resting at y = 200 goes to 1200 when sent up, or to -800
    // when sent down.
    static constexpr float _verticalItemsHidePos = 1000.0f;
    static constexpr float _animationLenght = 0.4f;
    static constexpr float _disableMenuAnimationLenght = 0.7f;

    Handler_Main_Menu_Animation() = default;

    void DisableMainMenu();
    void EnableMainMenu();
    Engine::Event<>& OnMenuEnabled() { return _onMenuEnabled; }

    // scene values
    Engine::Handle<Engine::RectTransform> _settingsRect, _buttonsRect, _logoRect, _bottomPanelRect, _bestScore,
        _bestScoreWithLeaderboard, _fameButton;

protected:
    void Awake() override;

private:
    std::array<Engine::Handle<Engine::RectTransform>*, 7> Rects();

    // Indexed in the order of Rects(); a handle that is unset in Awake leaves its slot at 0.
    std::array<float, 7> _startHeights{};
    Engine::Event<> _onMenuEnabled;

    VORN_SCENE_FIELDS(_settingsRect, _buttonsRect, _logoRect, _bottomPanelRect, _bestScore, _bestScoreWithLeaderboard,
                      _fameButton)
};

}  // namespace Vorn::UI
