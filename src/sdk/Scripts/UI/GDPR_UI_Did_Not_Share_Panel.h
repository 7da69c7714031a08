#pragma once

#include "engine/core/Handle.h"
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

namespace VESTRA::UI {

/// The last screen before data is not shared: back to the settings, or the answer is given and
/// the support banner stays.
class GDPR_UI_Did_Not_Share_Panel : public Engine::Clonable<GDPR_UI_Did_Not_Share_Panel, GDPR_UI_Screen> {
public:
    GDPR_UI_Did_Not_Share_Panel() = default;

    // set by GDPRUI::ActivateLastScreen
    bool AdConsentGiven = false;
    bool AnalyticConsentGiven = false;
    bool IsForFirstConsent = false;

    // scene values
    Engine::Handle<Engine::RichText> TitleText, DescText, BackButtonText, ConfirmText;

    /// The consent settings panel.
    void OnCancelClicked();
    /// Gives the answer (ads consent as set), hides every screen, shows the support banner.
    void OnAcceptClicked();

protected:
    void Start() override;

    VORN_SCENE_FIELDS(TitleText, DescText, BackButtonText, ConfirmText)
};

}  // namespace VESTRA::UI
