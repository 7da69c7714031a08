/*
 * Sets the meter's extras and texts on refresh without resetting taps or progress.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType12.h"

namespace VESTRA::UI::IDFAOptin {

void IDFAOptinPopupType12::Refresh() {
    if (Has(Extras::Hand)) AnimateHand();
    if (Has(Extras::KillProgress)) _hasDecreaseProgress = true;
    SetTexts(-1);
}

}  // namespace VESTRA::UI::IDFAOptin
