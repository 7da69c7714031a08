/*
 * Supplies what the popup types have in common: access to the controller's config, texts, steps
 * and captions, the filling of labels, the wiring of buttons and the shared animations. Derived
 * popups fetch a text and hand it to SetTextsOf, and answers go back through OnClickedYes or
 * OnClickedNo. The lookups check Controller() first and give an empty result without one.
 * Timer_X_Button works apart from this and holds a button back until its delay has run.
 */
#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VESTRA::UI::IDFAOptin {

// Starts the wait afresh with the button hidden; Tick relies on the state set here.
void Timer_X_Button::Reset(const UI_IDFA_Optin& controller, Engine::SceneObject* button) {
    if (button) button->SetActive(false);
    _xButtonTimer = 0;
    _xButtonTimerRunOut = false;
    const auto* extra = controller.GetExtraData(Extras::XButton);
    // An extra without a delay of its own waits the usual 3 s.
    _xButtonWaitSeconds = extra && extra->after_seconds() > 0 ? extra->after_seconds() : 3;
    // Without the extra the button stays hidden, as Tick then returns at once.
    _hasXButton = extra != nullptr;
}

void Timer_X_Button::Tick(float deltaTime, Engine::SceneObject* button) {
    if (!_hasXButton || _xButtonTimerRunOut) return;
    _xButtonTimer += deltaTime;
    // With a wait of 3 s and frames of 0.5 s, the sixth call reaches 3.0 and shows the button;
    // later calls return early.
    if (_xButtonTimer < static_cast<float>(_xButtonWaitSeconds)) return;
    _xButtonTimer = 0;
    _xButtonTimerRunOut = true;
    if (button) button->SetActive(true);
}

void Popup_IDFA_Optin::Awake() {
    for (const Binding& binding : _bindings) {
        // A binding may have no button, and then its handler is simply not wired.
        if (!binding.button) continue;
        // Copied out of the binding, so the listener needs only the handle and this member
        // pointer, and a click after the popup is gone does nothing.
        const Handler handler = binding.handler;
        Engine::Handle<Popup_IDFA_Optin> self(this);
        binding.button->OnClick().AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    }
}

const Popup_IDFA_Optin::Config_Optin* Popup_IDFA_Optin::Config() {
    return Controller() ? Controller()->GetConfig() : nullptr;
}

const Popup_IDFA_Optin::OptinText* Popup_IDFA_Optin::Text(std::int64_t id) {
    const Config_Optin* config = Config();
    if (!config) return nullptr;
    // An id of -1 stands for the config's own text; other ids are looked up as given. Controller()
    // needs no check here, since Config() is null without one.
    return Controller()->GetText(id == -1 ? config->data().text_id() : id);
}

bool Popup_IDFA_Optin::Has(Extras extra) { return Controller() && Controller()->HasExtra(extra); }

std::vector<const Popup_IDFA_Optin::DataExtra*> Popup_IDFA_Optin::Steps(Extras kind) {
    return Controller() ? Controller()->GetSteps(kind) : std::vector<const DataExtra*>{};
}

// An option without a button gives nullopt rather than an empty string, so SetCaption leaves the
// label's own words in place.
std::optional<std::string> Popup_IDFA_Optin::Caption(std::int64_t option) {
    const auto* button = Controller() ? Controller()->GetButton(option) : nullptr;
    if (!button) return std::nullopt;
    return button->text();
}

void Popup_IDFA_Optin::SetTranslated(const Engine::Handle<Engine::RichText>& label, const std::string& text) {
    if (label) label->SetText(UI_IDFA_Optin::TranslateText(text));
}

void Popup_IDFA_Optin::SetCaption(const Engine::Handle<Engine::RichText>& label, std::int64_t option) {
    if (const auto caption = Caption(option)) SetTranslated(label, *caption);
}

void Popup_IDFA_Optin::SetTextsOf(const OptinText& text, const Engine::Handle<Engine::RichText>& title,
                                  const Engine::Handle<Engine::RichText>& desc,
                                  const Engine::Handle<Engine::RichText>& yes,
                                  const Engine::Handle<Engine::RichText>& no) {
    SetTranslated(title, text.title());
    SetTranslated(desc, text.desc());
    // Option 1 is the yes and 0 the no; a popup without one of these labels passes an empty
    // handle, which is skipped.
    SetCaption(yes, 1);
    SetCaption(no, 0);
}

void Popup_IDFA_Optin::Show(const Engine::Component* part, bool shown) {
    if (part) part->GetSceneObject().SetActive(shown);
}

void Popup_IDFA_Optin::PlaceEmoji(Engine::Image* emoji, const Engine::RichText* caption,
                                  const std::string& buttonText) {
    if (!emoji) return;
    // The text's preferred width by the engine's own estimate of a code point's advance.
    std::size_t glyphs = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a two-byte letter such
    // as é counts once.
    for (unsigned char c : buttonText) glyphs += (c & 0xC0) != 0x80;
    const float width = static_cast<float>(glyphs) * (caption ? caption->FontSize() : 24.0f) * 0.55f;
    // Half the width reaches the end of a centred caption, and 60 more clears it for the emoji.
    // "Yes" at size 24 is 3 * 24 * 0.55 = 39.6 wide, so the emoji goes to x = 79.8.
    if (auto* rect = emoji->GetRectTransform()) rect->SetAnchoredPosition({width * 0.5f + 60.0f, 0});
    emoji->GetSceneObject().SetActive(true);
}

// One beat takes 0.8 s, and -1 repeats it without end, so the caller needs the returned sequence
// to stop it.
Engine::SequencePtr Popup_IDFA_Optin::Pulse(Engine::Transform& target) {
    return Engine::Tweens::NewSequence()
        ->Append(Engine::Tweens::Scale(target, 0.95f, 0.4f)->SetEase(Engine::Ease::InQuad))
        ->Append(Engine::Tweens::Scale(target, 1.0f, 0.4f)->SetEase(Engine::Ease::OutQuad))
        ->SetLoops(-1);
}

void Popup_IDFA_Optin::CanvasPop(Engine::CanvasGroup* group) {
    // The start values are set before the tweens are made, so the popup is not first seen at full
    // size and opacity.
    if (group) group->SetAlpha(0);
    auto& transform = GetSceneObject().GetTransform();
    transform.SetLocalScale({kPopScale, kPopScale, kPopScale});
    auto sequence = Engine::Tweens::NewSequence()->Append(Engine::Tweens::Scale(transform, 1.0f, kPopSeconds));
    // Joined, not appended, so the fade runs alongside the scaling; without a group only the
    // scaling plays.
    if (group) sequence->Join(Engine::Tweens::Fade(*group, 1.0f, kPopSeconds));
}

void Popup_IDFA_Optin::GrowThenAnswer(const Engine::Handle<Engine::Image>& emoji, float up, float down, bool accept) {
    if (!emoji) return;
    auto& transform = emoji->GetTransform();
    // Scaled to zero before it is shown, so the emoji does not flash at full size first.
    transform.SetLocalScale({0, 0, 0});
    Show(emoji, true);
    // The popup or its controller may be gone after up + down seconds, so the completion checks
    // both before it answers.
    Engine::Handle<Popup_IDFA_Optin> self(this);
    Engine::Tweens::NewSequence()
        ->Append(Engine::Tweens::Scale(transform, 1.5f, up)->SetEase(Engine::Ease::InOutElastic))
        ->Append(Engine::Tweens::Scale(transform, 1.0f, down)->SetEase(Engine::Ease::InOutElastic))
        ->OnComplete([self, accept] {
            if (!self || !Controller()) return;
            // A decline stays a decline, whatever the animation.
            if (accept) Controller()->OnClickedYes(false);
            else Controller()->OnClickedNo();
        });
}

}  // namespace VESTRA::UI::IDFAOptin
