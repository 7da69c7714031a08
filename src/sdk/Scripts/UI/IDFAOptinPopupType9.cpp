/*
 * Fills one page from the config's default text and reports a yes to the controller without a
 * delayed close.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType9.h"

namespace VESTRA::UI::IDFAOptin {

void IDFAOptinPopupType9::Refresh() {
    if (!Config()) return;
    if (const OptinText* text = Text(-1)) SetTextsOf(*text, TitleText, DescText, OptionYes, {});
}

void IDFAOptinPopupType9::OnOptionYes() {
    if (Controller()) Controller()->OnClickedYes(false);
}

}  // namespace VESTRA::UI::IDFAOptin
