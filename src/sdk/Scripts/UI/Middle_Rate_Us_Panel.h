#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "sdk/Scripts/Core/Mono_Auto_Singleton.h"

namespace Engine {
class Button;
class RichText;
class SceneObject;
}  // namespace Engine

namespace VESTRA::UI {

/// A small rate-us prompt over the game, its text from the setting "rate_us_text"; a yes shrinks
/// the buttons and brings the text in as thanks before it closes. In a development build R opens
/// it and T closes it.
class Middle_Rate_Us_Panel
    : public Engine::Clonable<Middle_Rate_Us_Panel, Core::Mono_Auto_Singleton<Middle_Rate_Us_Panel>> {
public:
    using Completion = std::function<void()>;

    /// Seconds of each step of the thanks after a yes.
    static constexpr float kButtonsShrinkSeconds = 0.15f;
    static constexpr float kTextFadeSeconds = 0.2f;
    static constexpr float kTextMoveDelaySeconds = 0.2f;
    static constexpr float kTextMoveSeconds = 0.3f;
    static constexpr float kCloseDelaySeconds = 0.625f;
    /// How far below its place the text starts its way back.
    static constexpr float kTextDrop = 100.0f;

    Middle_Rate_Us_Panel() = default;

    // scene values
    /// The part that shows and hides; the component stays on to hear the keys.
    Engine::Handle<Engine::SceneObject> _panel;
    Engine::Handle<Engine::RichText> _reviewText;
    /// Calls OnYes, and Close.
    Engine::Handle<Engine::Button> _yesButton;
    Engine::Handle<Engine::Button> _noButton;

    /// Shows the panel with the text hidden; `onComplete` is not used.
    void Open(const Completion& onComplete);
    /// Hides the panel, then calls `onComplete` when given.
    void Close(const Completion& onComplete);
    /// The thanks; the panel closes about 1.275 s later (unscaled time at the end).
    void OnYes(const Completion& onComplete);

    bool IsOpen() const;

protected:
    void Awake() override;
    void Update() override;

    VORN_SCENE_FIELDS(_panel, _reviewText, _yesButton, _noButton)
};

}  // namespace VESTRA::UI
