/*
 * Records the player's answer from the last screen, then replaces the consent screens with the
 * support banner.
 */
#include "sdk/Scripts/UI/GDPR_UI_Did_Not_Share_Panel.h"

#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::UI {

void GDPR_UI_Did_Not_Share_Panel::Start() {
    const auto texts = ReadTexts("Start");
    if (!texts) return;
    SetTexts(texts->warning_result_title(), texts->warning_result_desc(), texts->warning_result_accept_button(),
             texts->warning_result_confirm());
}

void GDPR_UI_Did_Not_Share_Panel::OnAcceptClicked() {
    // Passes on the answer that ActivateLastScreen stored. This happens even when there is no
    // canvas to update.
    Internal::GDPR::Instance().GiveConsent(AdConsentGiven);
    if (auto* ui = GDPRUI::Instance()) {
        ui->DeactivateAllScreens();
        ui->ActivateSupportBanner();
    }
}

}  // namespace VESTRA::UI
