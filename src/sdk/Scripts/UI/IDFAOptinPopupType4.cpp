/*
 * Runs a card with a title and icon whose no button can open a more-info page. Opening that page
 * slides the title and icon to new positions and fills in the description once they arrive;
 * Refresh slides them back and empties it. _hasTransitioned decides whether a yes press accepts or
 * goes back.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType4.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VESTRA::UI::IDFAOptin {

namespace {

/// Title and icon moved together over 0.3 s.
Engine::SequencePtr Slide(Engine::RichText* title, Engine::Image* icon, Engine::Vector3 titleTo,
                          Engine::Vector3 iconTo) {
    // A missing widget is simply left out, and a sequence is returned in either case, so callers
    // can chain OnComplete onto it.
    auto sequence = Engine::Tweens::NewSequence();
    if (auto* rect = title ? title->GetRectTransform() : nullptr)
        sequence->Join(Engine::Tweens::AnchorPos3D(*rect, titleTo, 0.3f));
    if (auto* rect = icon ? icon->GetRectTransform() : nullptr)
        sequence->Join(Engine::Tweens::AnchorPos3D(*rect, iconTo, 0.3f));
    return sequence;
}

}  // namespace

void IDFAOptinPopupType4::Update() {
    _x.Tick(static_cast<float>(Engine::Time::DeltaTime()), XButton ? &XButton->GetSceneObject() : nullptr);
}

void IDFAOptinPopupType4::Refresh() {
    auto* controller = Controller();
    if (!controller) return;
    _hasTransitioned = false;
    Show(OptionYes, true);
    Show(OptionNo, true);
    if (DescText) DescText->SetText("");
    _x.Reset(*controller, XButton ? &XButton->GetSceneObject() : nullptr);
    // Starts from wherever the widgets are now, so coming back from the more-info page is animated
    // as well.
    Slide(TitleText.Get(), GameIconImage.Get(), _initialTextPos, _initialIconPos);
    SetTexts();
}

void IDFAOptinPopupType4::SetTexts() {
    if (!Config()) return;
    const OptinText* text = Text(-1);
    if (!text) return;
    SetTranslated(TitleText, text->title());
    // The first page has no description; the text area is filled only by the more-info page.
    if (DescText) DescText->SetText("");
    SetCaption(OptionYes, 1);
    SetCaption(OptionNo, 0);
}

void IDFAOptinPopupType4::OnOptionYes() {
    // On the more-info page this button reads "Back".
    if (_hasTransitioned) return Refresh();
    if (Controller()) Controller()->OnClickedYes(false);
}

void IDFAOptinPopupType4::OnOptionNo() {
    auto* controller = Controller();
    if (!controller) return;
    const DataExtra* extra = controller->GetExtraData(Extras::MoreInfoTransition);
    // Both the extra and its data are needed; otherwise the press goes on to the decline below.
    if (Has(Extras::MoreInfoTransition) && extra) {
        if (OptionYes) OptionYes->SetText("Back");
        _hasTransitioned = true;
        // The callback runs after the slide, so it holds a handle to the view and its own copy of
        // the text.
        Engine::Handle<IDFAOptinPopupType4> self(this);
        const std::string moreInfo = extra->text();
        // The title moves from y -422 to -315 and the icon from -117 to -20.
        Slide(TitleText.Get(), GameIconImage.Get(), kMoreInfoTitlePos, kMoreInfoIconPos)->OnComplete([self, moreInfo] {
            if (self && self->DescText) self->DescText->SetText(moreInfo);
        });
        Show(OptionNo, false);
        return;
    }
    if (!_hasTransitioned) controller->OnClickedNo();
}

void IDFAOptinPopupType4::OnClickedX() {
    if (Controller()) Controller()->OnClickedX();
}

}  // namespace VESTRA::UI::IDFAOptin
