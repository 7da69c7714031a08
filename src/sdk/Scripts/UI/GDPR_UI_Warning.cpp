/*
 * Shows the stored warning texts and, on accept, uses the AdConsentGiven it was shown with to
 * finish or to go on.
 */
#include "sdk/Scripts/UI/GDPR_UI_Warning.h"

#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::UI {

void GDPR_UI_Warning::Start() {
    const auto texts = ReadTexts("Start");
    if (!texts) return;
    // The arguments go to title, description, back and confirm, so warning_accept_button labels
    // the back button.
    SetTexts(texts->warning_title(), texts->warning_desc(), texts->warning_accept_button(), texts->warning_confirm());
}

void GDPR_UI_Warning::OnAcceptClicked() {
    auto* ui = GDPRUI::Instance();
    if (AdConsentGiven) {
        if (ui) ui->DeactivateAllScreens();
        Internal::GDPR::Instance().GiveConsent(true);
        return;
    }
    if (ui) ui->ActivateLastScreen(false, true);
}

}  // namespace VESTRA::UI
