/*
 * Runs a popup whose accept button depends on a privacy toggle. Refresh switches the toggle off
 * and shows the first page, OnToggle keeps the button in step with the toggle, and the more-info
 * page borrows the same button as its way back.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType5.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/Internal/Utils/Links_Privacy.h"

namespace VESTRA::UI::IDFAOptin {

void IDFAOptinPopupType5::Refresh() {
    if (PrivacyToggle) {
        // State is written directly, so the appearance has to be updated by hand afterwards.
        PrivacyToggle->State = false;
        PrivacyToggle->SetAppearance();
    }
    _moreInfoTransitioned = false;
    // Stays off until the toggle is switched on or the more-info page needs the button.
    if (OptionButton) OptionButton->SetInteractable(false);
    Show(Separator, true);
    Show(MoreInfoButton, false);
    Show(ToggleRow, true);
    SetTexts();
    if (Has(Extras::MoreInfoTransition)) Show(MoreInfoButton, true);
    else if (OptionButton) OptionButton->SetInteractable(PrivacyToggle && PrivacyToggle->State);
}

void IDFAOptinPopupType5::SetTexts() {
    if (!Config()) return;
    const OptinText* text = Text(-1);
    if (!text) return;
    SetTranslated(TitleText, text->title());
    SetTranslated(DescText, text->desc());
    SetCaption(OptionYes, 1);
}

void IDFAOptinPopupType5::OnToggle() {
    if (!PrivacyToggle) return;
    PrivacyToggle->Toggle();
    PrivacyToggle->SetAppearance();
    if (OptionButton) OptionButton->SetInteractable(PrivacyToggle->State);
}

void IDFAOptinPopupType5::OnMoreInfoClicked() {
    _moreInfoTransitioned = true;
    const DataExtra* extra = Controller() ? Controller()->GetExtraData(Extras::MoreInfoTransition) : nullptr;
    if (!extra) return;
    if (OptionYes) OptionYes->SetText("Back");
    if (DescText) DescText->SetText(extra->text());
    // The button now means "Back", so it has to work even while the toggle is off.
    if (OptionButton) OptionButton->SetInteractable(true);
    Show(ToggleRow, false);
    Show(Separator, false);
    Show(MoreInfoButton, false);
}

void IDFAOptinPopupType5::OnClickYes() {
    // Going back is a full Refresh, which also switches the toggle off, so it must be turned on
    // again before accepting.
    if (_moreInfoTransitioned) return Refresh();
    if (Controller()) Controller()->OnClickedYes(false);
}

void IDFAOptinPopupType5::OnClickLink() {
    Internal::Utils::Links_Privacy::Open(Internal::Utils::Links_Privacy::Privacy, "OnClickLink");
}

}  // namespace VESTRA::UI::IDFAOptin
