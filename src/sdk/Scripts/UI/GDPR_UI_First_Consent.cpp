/*
 * Flips the two consent toggles on row clicks and, on saving, either gives consent or asks again
 * through the warning screen.
 */
#include "sdk/Scripts/UI/GDPR_UI_First_Consent.h"

#include "engine/core/SceneObject.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/UI/Button_UI_Toggle.h"
#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::UI {

namespace {
// A missing toggle counts as off, so consent is never taken from a widget that isn't there.
bool IsOn(const Engine::Handle<Button_UI_Toggle>& toggle) { return toggle.Get() && toggle->State; }
}  // namespace

void GDPR_UI_First_Consent::OnAdvertisingToggleClicked() {
    if (auto* toggle = AdvertisingToggle.Get()) toggle->Toggle();
}

void GDPR_UI_First_Consent::OnAnalyticsToggleClicked() {
    if (auto* toggle = AnalyticsToggle.Get()) toggle->Toggle();
}

void GDPR_UI_First_Consent::OnSaveClicked() {
    const bool advertising = IsOn(AdvertisingToggle), analytics = IsOn(AnalyticsToggle);
    if (advertising && analytics) {
        // The screen hides itself because GDPRUI holds no handle to it.
        GetSceneObject().SetActive(false);
        Internal::GDPR::Instance().GiveConsent(true);
        return;
    }
    // One toggle on is not enough: advertising on and analytics off passes (true, false, true),
    // the last marking the first-consent flow.
    if (auto* ui = GDPRUI::Instance()) ui->ActivateWarningScreen(advertising, analytics, true);
}

void GDPR_UI_First_Consent::OnBackClicked() {
    if (auto* ui = GDPRUI::Instance()) ui->DeactivateAllScreens();
}

}  // namespace VESTRA::UI
