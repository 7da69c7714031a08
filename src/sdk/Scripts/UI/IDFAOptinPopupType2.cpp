/*
 * Runs a popup that can be restyled and that shares its two buttons between a question page and a
 * more-info page. Refresh brings everything back to the question page, then applies the style and
 * the configured extras. The button handlers answer the controller directly, after an emoji
 * animation, or not at all when the press only changes the page. _hasTransitioned tells the pages
 * apart.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType2.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VESTRA::UI::IDFAOptin {

void IDFAOptinPopupType2::Awake() {
    Popup_IDFA_Optin::Awake();
    // The size goes on the object that holds the canvas group, so without that group the
    // template's own size stays.
    if (auto* rect = CanvasGroup ? CanvasGroup->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr)
        rect->SetSizeDelta(UI_IDFA_Optin::GetPopupSize());
}

void IDFAOptinPopupType2::Update() {
    // Passes on the frame time so the close button's timer can advance; a popup without that
    // button passes null.
    _x.Tick(static_cast<float>(Engine::Time::DeltaTime()), XButton ? &XButton->GetSceneObject() : nullptr);
}

void IDFAOptinPopupType2::Refresh() {
    auto* controller = Controller();
    if (!controller) return;
    _hasTransitioned = false;
    _x.Reset(*controller, XButton ? &XButton->GetSceneObject() : nullptr);
    Show(YesButton, true);
    Show(NoButton, true);
    Show(Hand, false);
    // Enabled here and disabled further down only for DisabledNo, so a popup refreshed without
    // that extra does not keep a dead button.
    if (NoButtonButton) NoButtonButton->SetInteractable(true);
    if (Overlay) Overlay->SetActive(true);
    Show(ThumbsUpEmoji, false);
    Show(PensiveEmoji, false);
    Show(WinkEmoji, false);
    // Stops the previous pulse first; otherwise two sequences could drive the hand after a second
    // refresh.
    if (_handSeq) _handSeq->Kill();
    _handSeq.reset();
    SetTexts();
    const bool stylized = Has(Extras::Stylized);
    if (BackgroundImage) BackgroundImage->SetSprite(stylized ? StylizedBackgroundSprite : NonStylizedBackgroundSprite);
    if (ButtonImage) ButtonImage->SetSprite(stylized ? StylizedButtonSprite : NonStylizedButtonSprite);
    if (TopIconImage) TopIconImage->SetSprite(stylized ? StylizedIconSprite : NonStylizedIconSprite);
    if (DescText) DescText->SetColor(stylized ? kStylizedTextColor : kDescColor);
    if (YesButton) YesButton->SetColor(stylized ? kStylizedTextColor : Engine::Color{1, 1, 1, 1});
    if (NoButton) NoButton->SetColor(stylized ? kStylizedTextColor : kNoColor);
    if (Has(Extras::DisabledNo) && NoButtonButton) NoButtonButton->SetInteractable(false);
    if (Has(Extras::Hand)) AnimateHand();
}

void IDFAOptinPopupType2::SetTexts() {
    if (!Config()) return;
    if (const OptinText* text = Text(-1)) SetTextsOf(*text, TitleText, DescText, YesButton, NoButton);
}

void IDFAOptinPopupType2::AnimateHand() {
    if (!Hand) return;
    Show(Hand, true);
    _handSeq = Pulse(Hand->GetTransform());
}

void IDFAOptinPopupType2::OnOptionYes() {
    auto* controller = Controller();
    if (!controller) return;
    // Particle extras come first, and the answer is then left to PlayEmojiParticles.
    if (Has(Extras::ConfettiParticle) || Has(Extras::HappyFaceParticle)) return PlayEmojiParticles(true);
    if (Has(Extras::HappyThumbsUp) && WinkEmoji) {
        WinkEmoji->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        Show(WinkEmoji, true);
        // The callback runs two seconds later, when the view may be gone, so it holds a handle and
        // tests it instead of using a bare this.
        Engine::Handle<IDFAOptinPopupType2> self(this);
        // Grows the emoji from half to full size; the accept is sent only when that ends.
        Engine::Tweens::Scale(WinkEmoji->GetTransform(), 1.0f, 2.0f)
            ->SetEase(Engine::Ease::OutElastic)
            ->OnComplete([self] {
                if (self && Controller()) Controller()->OnClickedYes(false);
            });
        return;
    }
    // On the more-info page this button reads "Back", so the press restores the question page and
    // reports the return instead of accepting.
    if (!_hasTransitioned) return controller->OnClickedYes(false);
    _hasTransitioned = false;
    Refresh();
    controller->OnClickedMoreInfoBack();
}

void IDFAOptinPopupType2::OnOptionNo() {
    auto* controller = Controller();
    if (!controller) return;
    if (Has(Extras::MoreInfoTransition)) {
        // Without page data the page stays as it is and _hasTransitioned stays false, so the press
        // can still count as a decline below.
        if (const DataExtra* extra = controller->GetExtraData(Extras::MoreInfoTransition)) {
            if (YesButton) YesButton->SetText("Back");
            if (DescText) DescText->SetText(extra->text());
            _hasTransitioned = true;
            Show(NoButton, false);
            Show(Hand, false);
            controller->OnClickedMoreInfo();
        }
    }
    if (Has(Extras::SadFaceParticle)) PlayEmojiParticles(false);
    else if (!_hasTransitioned) controller->OnClickedNo();
}

void IDFAOptinPopupType2::OnXButtonClick() {
    if (Controller()) Controller()->OnClickedX();
}

// Plays the effects configured for this answer, where option is true for yes, and hands the same
// value to GrowThenAnswer. The controller must exist, as it is used without a test; both callers
// check it first.
void IDFAOptinPopupType2::PlayEmojiParticles(bool option) {
    for (Extras extra : Controller()->GetExtras()) {
        if (extra == Extras::SadFaceParticle && !option) {
            if (EmojiParticle) EmojiParticle->Play();
            GrowThenAnswer(PensiveEmoji, 1.2f, 0.8f, false);
        } else if (extra == Extras::HappyFaceParticle && option) {
            if (EmojiParticle) EmojiParticle->Play();
            GrowThenAnswer(ThumbsUpEmoji, 0.9f, 0.5f, true);
        } else if (extra == Extras::ConfettiParticle && option) {
            if (ConfettiParticle) ConfettiParticle->Play();
            GrowThenAnswer(ThumbsUpEmoji, 1.2f, 0.8f, true);
        }
    }
}

}  // namespace VESTRA::UI::IDFAOptin
