/*
 * Runs the consent settings: the advertising toggle holds the pending answer, and saving reads it
 * to choose between giving consent and showing the warning. Nothing is passed on while the toggle
 * is merely flipped. The other handlers open a privacy link or move to the deletion screen through
 * GDPRUI.
 */
#include "sdk/Scripts/UI/GDPR_UI_Settings_Panel.h"

#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/Internal/Utils/Links_Privacy.h"
#include "sdk/Scripts/UI/Button_UI_Toggle.h"
#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::UI {

using Internal::Utils::Links_Privacy;

void GDPR_UI_Settings_Panel::OnEnable() {
    // Runs each time the panel is enabled, unlike Start, so a choice left unsaved earlier does not
    // carry over.
    if (auto* toggle = AdvertisingToggle.Get()) toggle->SetState(false);
}

void GDPR_UI_Settings_Panel::Start() {
    const auto texts = ReadTexts("Start");
    if (!texts) return;
    SetText(TitleText, texts->privacy_title());
    SetText(DescText, texts->privacy_desc_off());
    SetText(ButtonText, texts->privacy_desc_button());
    SetText(AdvertisingToggleText, texts->privacy_row_1());
    SetText(AccessOrModifyText, texts->am_title());
    SetText(DeleteMyDataText, texts->delete_title());
}

void GDPR_UI_Settings_Panel::OnAdvertisingToggleClicked() {
    if (auto* toggle = AdvertisingToggle.Get()) toggle->Toggle();
}

void GDPR_UI_Settings_Panel::OnSaveClicked() {
    auto* ui = GDPRUI::Instance();
    const auto* toggle = AdvertisingToggle.Get();
    // A missing toggle counts as off, so consent is never given without a toggle that is on.
    if (!toggle || !toggle->State) {
        if (ui) ui->ActivateWarningScreen(false, true, true);
        return;
    }
    if (ui) ui->DeactivateAllScreens();
    // Stands outside the check of ui: consent is given even when there is no GDPRUI to hide the
    // screens.
    Internal::GDPR::Instance().GiveConsent(true);
}

void GDPR_UI_Settings_Panel::OnConsentLinkClicked() {
    Links_Privacy::Open(Links_Privacy::Consent, "OnConsentLinkClicked");
}

void GDPR_UI_Settings_Panel::OnAccessOrModifyClicked() {
    Links_Privacy::Open(Links_Privacy::Request, "OnAccessOrModifyClicked");
}

void GDPR_UI_Settings_Panel::OnDeleteMyDataClicked() {
    if (auto* ui = GDPRUI::Instance()) ui->ActivateDeleteScreen();
}

}  // namespace VESTRA::UI
