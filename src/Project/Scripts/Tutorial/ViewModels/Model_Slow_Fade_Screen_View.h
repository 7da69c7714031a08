#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class RichText;
}  // namespace Engine

namespace Vorn::Tutorial::ViewModels {

/// Darkens the whole screen but a named button, which it shows through: its click area takes the
/// button's place, size, colour and label. A press there raises OnClick and then presses the
/// button itself. The darkening swallows every other press.
class Model_Slow_Fade_Screen_View : public Engine::Clonable<Model_Slow_Fade_Screen_View> {
public:
    Model_Slow_Fade_Screen_View() = default;

    /// Fades the background from `_alphaColor` to `_colorToFade` in `fadeDuration` seconds and puts
    /// the click area (round when `isCircle`) on the named button. False (logged) when no object
    /// has that name.
    bool Init(float fadeDuration, const std::string& objectToClickName, bool isCircle);
    /// The click catcher's press.
    void OnClickHandler();

    /// Raised by a press on the click area, before the button underneath is pressed.
    Engine::Event<> OnClick;

    // scene references
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _screenAreaToClick;
    Engine::Handle<Engine::Image> _screenAreaToClckCircle;
    /// The click catcher, a button of the view's own over the click area.
    Engine::Handle<Engine::RectTransform> _button;
    /// Shows the target's label on the click catcher.
    Engine::Handle<Engine::RichText> _targetLabel;
    Engine::Color _alphaColor{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Color _colorToFade{0.0f, 0.0f, 0.0f, 0.5f};

    float _fadeDuration = 0.0f;
    /// The named target's button; null when it has none.
    Engine::Handle<Engine::Button> _objectButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The click area takes the target's look: its colour and its label.
    void ShowTargetThrough(const Engine::SceneObject& target);

    Engine::TweenPtr _fade;

    VORN_SCENE_FIELDS(_background, _screenAreaToClick, _screenAreaToClckCircle, _button, _targetLabel, _alphaColor,
                      _colorToFade)
};

}  // namespace Vorn::Tutorial::ViewModels
