#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneFields.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Core/Behaviour_VESTRA_Mono.h"
#include "sdk/Scripts/UI/UI_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// The delayed close button of a view: hidden at each refresh, shown once the wait ran out.
struct Timer_X_Button {
    bool _hasXButton = false;
    float _xButtonTimer = 0;
    std::int64_t _xButtonWaitSeconds = 3;
    bool _xButtonTimerRunOut = false;

    /// Hides the button and sets the wait: `after_seconds` of "x_button" when configured, else 3 s.
    void Reset(const UI_IDFA_Optin& controller, Engine::SceneObject* button);
    /// Counts the frame's time while armed; shows the button when the wait is reached.
    void Tick(float deltaTime, Engine::SceneObject* button);
};

/// What every opt-in popup view shares: it reads the test's configuration, texts and extras
/// through the live controller, translates what it shows, takes its captions from the first
/// option-1 and option-0 buttons, and has its buttons bound to handlers (wired when it wakes, so
/// copies of the canvas work too).
class Popup_IDFA_Optin : public Engine::Clonable<Popup_IDFA_Optin, Core::Behaviour_VESTRA_Mono> {
public:
    using Config_Optin = UI_IDFA_Optin::Config_Optin;
    using OptinText = UI_IDFA_Optin::OptinText;
    using DataExtra = UI_IDFA_Optin::DataExtra;
    using DataButton = UI_IDFA_Optin::DataButton;

    /// Back to the view's first page with the configuration's texts.
    virtual void Refresh() = 0;

    /// Each click of `button` calls `handler` on this view.
    template <class T>
    void Bind(Engine::Button& button, void (T::*handler)()) {
        _bindings.push_back({&button, static_cast<Handler>(handler)});
    }

    static constexpr float kPopScale = 1.15f;
    static constexpr float kPopSeconds = 0.25f;

protected:
    Popup_IDFA_Optin() = default;
    void Awake() override;

    static UI_IDFA_Optin* Controller() { return UI_IDFA_Optin::Instance(); }
    static const Config_Optin* Config();
    /// The text of `id`; -1 stands for the configuration's own text id.
    static const OptinText* Text(std::int64_t id);
    static bool Has(Extras extra);
    static std::vector<const DataExtra*> Steps(Extras kind);
    /// The configured caption of the first button with that option; none when there is none.
    static std::optional<std::string> Caption(std::int64_t option);

    /// Sets a label to a configured text, translated.
    static void SetTranslated(const Engine::Handle<Engine::RichText>& label, const std::string& text);
    /// Title and description of a text, and the yes and no captions (each where given).
    static void SetTextsOf(const OptinText& text, const Engine::Handle<Engine::RichText>& title,
                           const Engine::Handle<Engine::RichText>& desc, const Engine::Handle<Engine::RichText>& yes,
                           const Engine::Handle<Engine::RichText>& no);
    static void SetCaption(const Engine::Handle<Engine::RichText>& label, std::int64_t option);
    static void Show(const Engine::Component* part, bool shown);
    template <class T>
    static void Show(const Engine::Handle<T>& part, bool shown) {
        Show(static_cast<const Engine::Component*>(part.Get()), shown);
    }
    /// Places an emoji right of its caption's text and shows it.
    static void PlaceEmoji(Engine::Image* emoji, const Engine::RichText* caption, const std::string& buttonText);
    /// Scales `target` to 0.95 and back, 0.4 s each way, without end.
    static Engine::SequencePtr Pulse(Engine::Transform& target);
    /// Alpha 0 and scale 1.15, then scale 1 and alpha 1 together over 0.25 s.
    void CanvasPop(Engine::CanvasGroup* group);
    /// An emoji grows from nothing to 1.5 and settles at 1 (elastic); then the answer is reported.
    void GrowThenAnswer(const Engine::Handle<Engine::Image>& emoji, float up, float down, bool accept);

private:
    using Handler = void (Popup_IDFA_Optin::*)();
    struct Binding {
        Engine::Handle<Engine::Button> button;
        Handler handler = nullptr;
        VORN_SCENE_FIELDS(button, handler)
    };
    std::vector<Binding> _bindings;

    VORN_SCENE_FIELDS(_bindings)
};

}  // namespace VESTRA::UI::IDFAOptin
