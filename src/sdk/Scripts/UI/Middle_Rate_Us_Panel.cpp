/*
 * Shows a yes/no prompt by switching _panel on and off while the component itself stays alive.
 * Awake wires yes to OnYes and no to Close. Open undoes what the last thanks left behind, and
 * OnYes runs a chain of tweens that ends in Close, carrying its completion along to be called once
 * the panel is hidden.
 */
#include "sdk/Scripts/UI/Middle_Rate_Us_Panel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Keys_Global_Config.h"

namespace VESTRA::UI {

namespace {

void SetScale(Engine::Component* c, float scale) {
    if (c) c->GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace

void Middle_Rate_Us_Panel::Awake() {
    Mono_Auto_Singleton::Awake();
    // The listeners hold a handle, so a click that arrives after the panel is destroyed does
    // nothing.
    const Engine::Handle<Middle_Rate_Us_Panel> self(this);
    if (auto* yes = _yesButton.Get())
        yes->OnClick().AddListener([self] {
            if (auto* panel = self.Get()) panel->OnYes(nullptr);
        });
    if (auto* no = _noButton.Get())
        no->OnClick().AddListener([self] {
            if (auto* panel = self.Get()) panel->Close(nullptr);
        });
}

void Middle_Rate_Us_Panel::Update() {
    // Keys first: the device facts are a copy, too dear for every frame.
    const bool open = Engine::Input::GetKeyDown('R');
    const bool close = Engine::Input::GetKeyDown('T');
    if (!open && !close) return;
    // A tester's shortcut: a player's build must not open a prompt on a key.
    if (!Outside::DeviceFacts::Current().DevelopmentBuild) return;
    // Both keys in one frame leave the panel closed, since Close runs last.
    if (open) Open(nullptr);
    if (close) Close(nullptr);
}

bool Middle_Rate_Us_Panel::IsOpen() const {
    auto* panel = _panel.Get();
    return panel && panel->ActiveSelf();
}

void Middle_Rate_Us_Panel::Open(const Completion& /*onComplete*/) {
    if (auto* panel = _panel.Get()) panel->SetActive(true);
    // Buttons a yes shrank come back for the next time.
    SetScale(_yesButton.Get(), 1.0f);
    SetScale(_noButton.Get(), 1.0f);
    if (auto* text = _reviewText.Get()) {
        text->SetText(Internal::Config_VESTRA_Game::Instance().GetStringValueWithOverride(
            Internal::Keys_Global_Config::RateUsText, Internal::Keys_Global_Config::RateUsText));
        // Hidden by scale, not switched off; OnYes sets it back to 1.
        SetScale(text, 0.0f);
    }
}

void Middle_Rate_Us_Panel::Close(const Completion& onComplete) {
    // Hidden before the callback, so a completion that opens the panel again is not undone.
    if (auto* panel = _panel.Get()) panel->SetActive(false);
    if (onComplete) onComplete();
}

void Middle_Rate_Us_Panel::OnYes(const Completion& onComplete) {
    auto* text = _reviewText.Get();
    auto* rect = text ? text->GetComponent<Engine::RectTransform>() : nullptr;
    auto* yes = _yesButton.Get();
    auto* no = _noButton.Get();
    // Without all the parts to animate, a yes still closes the panel and completes.
    if (!rect || !yes || !no) {
        Close(onComplete);
        return;
    }
    // Kept before the drop as the target of the last tween: a text at y 30 starts from -70 and
    // rises back to 30.
    const Engine::Vector2 place = rect->AnchoredPosition();
    rect->SetAnchoredPosition({place.x, place.y - kTextDrop});
    Engine::Tweens::Scale(yes->GetTransform(), 0.0f, kButtonsShrinkSeconds);
    const Engine::Handle<Middle_Rate_Us_Panel> self(this);
    const Engine::Handle<Engine::RichText> label(text);
    // Both buttons shrink for the same time, so the end of this tween stands for both.
    Engine::Tweens::Scale(no->GetTransform(), 0.0f, kButtonsShrinkSeconds)->OnComplete([=] {
        auto* shown = label.Get();
        auto* moved = shown ? shown->GetComponent<Engine::RectTransform>() : nullptr;
        if (!moved) return;
        SetScale(shown, 1.0f);
        Engine::Color colour = shown->GetColor();
        // Made transparent in the same step that restores the scale, so the text fades in rather
        // than popping up.
        colour.a = 0.0f;
        shown->SetColor(colour);
        Engine::Tweens::Fade(*shown, 1.0f, kTextFadeSeconds);
        // The fade runs during this delay and adds no time of its own: 0.15 + 0.2 + 0.3 + 0.625
        // gives the 1.275 s until Close.
        Engine::Tweens::AnchorPos(*moved, place, kTextMoveSeconds)->SetDelay(kTextMoveDelaySeconds)->OnComplete([=] {
            Engine::Tweens::DelayedCall(kCloseDelaySeconds, [=] {
                if (auto* panel = self.Get()) panel->Close(onComplete);
            });
        });
    });
}

}  // namespace VESTRA::UI
