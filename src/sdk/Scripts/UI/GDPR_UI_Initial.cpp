/*
 * Runs the first consent screen: three toggles, their links and a start button that stays disabled
 * until two of them are on. Row clicks flip a toggle and then recompute the button. Accepting
 * gives consent directly when ads are allowed, and otherwise leads to the warning screen, where no
 * answer has been given yet.
 */
#include "sdk/Scripts/UI/GDPR_UI_Initial.h"

#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/Internal/Utils/Links_Privacy.h"
#include "sdk/Scripts/UI/Button_UI_Toggle.h"
#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::UI {

namespace {
bool IsOn(const Engine::Handle<Button_UI_Toggle>& toggle) { return toggle.Get() && toggle->State; }

void Flip(const Engine::Handle<Button_UI_Toggle>& toggle) {
    if (auto* t = toggle.Get()) t->Toggle();
}

}  // namespace

void GDPR_UI_Initial::Start() {
    AllTogglesOff();
    if (auto* button = StartButton.Get()) button->SetInteractable(false);
    SetTexts();
}

void GDPR_UI_Initial::OnDisable() {
    // The order matters: the button's state is worked out from the toggles, so they must be off
    // before it is updated.
    AllTogglesOff();
    UpdateStartButton();  // shown again, it asks again
}

void GDPR_UI_Initial::SetTexts() {
    // When no stored texts can be read, the block is skipped and the built-in labels remain.
    if (const auto texts = ReadTexts("Start")) {
        SetText(TitleText, texts->initial_text_title());
        SetText(DescText, texts->initial_text_desc());
        SetText(RowPrivacyText, texts->initial_text_privacy_policy());
        SetText(RowAdvertisingText, texts->initial_text_ads_consent());
        SetText(RowAnalyticsText, texts->initial_text_analytics());
        SetText(AcceptButtonText, texts->initial_text_accept_button());
    }
    // The product name goes in whichever title shows, stored or built in.
    ShowGameName(TitleText);
}

void GDPR_UI_Initial::AllTogglesOff() {
    // Sets the state instead of flipping it, so a toggle that is already off stays off.
    for (auto* toggle : {&PKWPrivacyToggle, &AdsToggle, &AgeToggle})
        if (auto* t = toggle->Get()) t->SetState(false);
}

void GDPR_UI_Initial::UpdateStartButton() {
    // AdsToggle is left out on purpose of the condition: it doesn't hold the player back and only
    // decides the branch in OnAcceptClicked.
    if (auto* button = StartButton.Get()) button->SetInteractable(IsOn(PKWPrivacyToggle) && IsOn(AgeToggle));
}

void GDPR_UI_Initial::OnPrivacyRowClicked() {
    Flip(PKWPrivacyToggle);
    UpdateStartButton();
}

void GDPR_UI_Initial::OnAnalyticsRowClicked() {
    Flip(AgeToggle);
    UpdateStartButton();
}

void GDPR_UI_Initial::OnAdsRowClicked() {
    Flip(AdsToggle);
    UpdateStartButton();
}

void GDPR_UI_Initial::OnAcceptClicked() {
    auto* ui = GDPRUI::Instance();
    if (IsOn(AdsToggle)) {
        Internal::GDPR::Instance().GiveConsent(true);
        if (ui) ui->DeactivateAllScreens();
        return;
    }
    // Ads consent is false on this path by the check above, so only the age toggle's state is
    // carried over as the analytics answer.
    if (ui) ui->ActivateWarningScreen(false, IsOn(AgeToggle), false);
}

void GDPR_UI_Initial::OnPrivacyPolicyClicked() {
    Internal::Utils::Links_Privacy::Open(Internal::Utils::Links_Privacy::Privacy, "OnPrivacyPolicyClicked");
}

void GDPR_UI_Initial::OnAdsLinkClicked() {
    Internal::Utils::Links_Privacy::Open(Internal::Utils::Links_Privacy::Consent, "OnAdsLinkClicked");
}

void GDPR_UI_Initial::OnAnalyticsLinkClicked() {
    Internal::Utils::Links_Privacy::Open(Internal::Utils::Links_Privacy::Terms, "OnAnalyticsLinkClicked");
}

}  // namespace VESTRA::UI
