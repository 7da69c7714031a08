#pragma once

#include "engine/core/Handle.h"
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

namespace VESTRA::UI {

/// Asks again when ads consent was not given: back to the settings, or on.
class GDPR_UI_Warning : public Engine::Clonable<GDPR_UI_Warning, GDPR_UI_Screen> {
public:
    GDPR_UI_Warning() = default;

    // set by GDPRUI::ActivateWarningScreen
    bool AdConsentGiven = false;
    bool AnalyticConsentGiven = false;
    bool IsForFirstConsent = false;

    // scene values
    Engine::Handle<Engine::RichText> TitleText, DescText, BackButtonText, ConfirmText;

    /// The consent settings panel.
    void OnCancelClicked();
    /// With ads consent: every screen hidden and consent given; otherwise the last screen.
    void OnAcceptClicked();

protected:
    void Start() override;

    VORN_SCENE_FIELDS(TitleText, DescText, BackButtonText, ConfirmText)
};

}  // namespace VESTRA::UI
