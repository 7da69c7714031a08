/*
 * Switches the consent canvas between its screens by turning their scene objects on and off. Each
 * method that opens a screen first hides all six held screens, then passes along what the new one
 * needs and shows it, which keeps at most one of them up. The support banner stands outside this
 * scheme and is only ever shown here. Handles that hold nothing are skipped.
 */
#include "sdk/Scripts/UI/GDPRUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/UI/GDPR_UI_Delete.h"
#include "sdk/Scripts/UI/GDPR_UI_Did_Not_Share_Panel.h"
#include "sdk/Scripts/UI/GDPR_UI_Initial.h"
#include "sdk/Scripts/UI/GDPR_UI_Settings_Panel.h"
#include "sdk/Scripts/UI/GDPR_UI_Support_Banner.h"
#include "sdk/Scripts/UI/GDPR_UI_Warning.h"
#include "sdk/Scripts/UI/On_UI_Settings_Panel_GDPR.h"

namespace VESTRA::UI {

namespace {
template <class T>
void SetShown(const Engine::Handle<T>& screen, bool shown) {
    // An empty handle is passed over, so a canvas lacking a screen still works for the others.
    if (auto* s = screen.Get()) s->GetSceneObject().SetActive(shown);
}

template <class T>
bool IsShown(const Engine::Handle<T>& screen) {
    auto* s = screen.Get();
    // Reads the object's own flag, the one SetShown writes; an empty handle counts as hidden.
    return s && s->GetSceneObject().ActiveSelf();
}
}  // namespace

void GDPRUI::Awake() {
    Mono_Auto_Singleton::Awake();
    _canvas = GetComponent<Engine::Canvas>();
    GetSceneObject().DontDestroyOnLoad();
}

void GDPRUI::DeactivateAllScreens() {
    SetShown(InitialScreen, false);
    SetShown(WarningScreen, false);
    SetShown(LastScreen, false);
    SetShown(Panel_SettingsOn, false);
    SetShown(Panel_SettingsOff, false);
    SetShown(DeletePanel, false);
}

bool GDPRUI::IsAnyScreenActive() const {
    return IsShown(InitialScreen) || IsShown(WarningScreen) || IsShown(LastScreen) || IsShown(Panel_SettingsOn) ||
           IsShown(Panel_SettingsOff) || IsShown(DeletePanel);
}

void GDPRUI::ActivateInitialScreen() {
    DeactivateAllScreens();
    SetShown(InitialScreen, true);
}

void GDPRUI::ActivateWarningScreen(bool adConsent, bool analyticConsent, bool isForFirstConsent) {
    DeactivateAllScreens();
    if (auto* screen = WarningScreen.Get()) {
        // The answers are stored before the screen is shown, so it is never up with those of an
        // earlier visit.
        screen->AdConsentGiven = adConsent;
        screen->AnalyticConsentGiven = analyticConsent;
        screen->IsForFirstConsent = isForFirstConsent;
    }
    SetShown(WarningScreen, true);
}

void GDPRUI::ActivateLastScreen(bool adConsent, bool analyticConsent) {
    DeactivateAllScreens();
    if (auto* screen = LastScreen.Get()) {
        screen->AdConsentGiven = adConsent;
        screen->AnalyticConsentGiven = analyticConsent;
    }
    SetShown(LastScreen, true);
}

void GDPRUI::ActivatePanel_Settings() {
    DeactivateAllScreens();
    const auto& result = Internal::GDPR::Instance().Result_Session_Consent;
    // Without a consent result, as before the flow has finished, the panel for data not shared is
    // chosen.
    if (result && result->AdsConsent) {
        SetShown(Panel_SettingsOn, true);
    } else {
        SetShown(Panel_SettingsOff, true);
    }
}

void GDPRUI::ActivateDeleteScreen() {
    DeactivateAllScreens();
    SetShown(DeletePanel, true);
}

void GDPRUI::ActivateSupportBanner() { SetShown(SupportBanner, true); }

}  // namespace VESTRA::UI
