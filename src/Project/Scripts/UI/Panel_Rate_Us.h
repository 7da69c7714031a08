#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
}

namespace Vorn::UI {

/// The game's own rating prompt: five stars, a rate button and a close button. It only shows the
/// stars and reports the two buttons; Controller_Rate_Us decides what follows. Main thread only.
class Panel_Rate_Us : public Engine::Clonable<Panel_Rate_Us> {
public:
    Panel_Rate_Us() = default;

    void Show();
    void Hide();

    // controls
    /// Stars up to `starIndex` (from 0) turn red, the later ones grey.
    void OnStarClicked(int starIndex);
    /// Raises OnRateClicked, then hides.
    void OnRateClickedHandler();
    /// Raises OnCloseClicked, then hides.
    void OnCloseClickHandler();

    Engine::Event<> OnRateClicked;
    Engine::Event<> OnCloseClicked;
    /// Stars chosen; 0 until the player picks one, kept between showings.
    int CurrentStarsCount() const { return _currentStarsCount; }

    // scene values
    std::vector<Engine::Handle<Engine::Image>> _stars;
    Engine::SpritePtr _grayIcon;
    Engine::SpritePtr redIcon;

private:
    int _currentStarsCount = 0;

    VORN_SCENE_FIELDS(_stars, _grayIcon, redIcon)
};

}  // namespace Vorn::UI
