#pragma once

#include "engine/core/Handle.h"
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

namespace VESTRA::UI {

class Button_UI_Toggle;

/// The first consent screen: three rows (privacy policy, analytics with the age check, ads), each
/// flipping its toggle; the start button takes the answer once the privacy and age rows are on.
class GDPR_UI_Initial : public Engine::Clonable<GDPR_UI_Initial, GDPR_UI_Screen> {
public:
    GDPR_UI_Initial() = default;

    // scene values
    Engine::Handle<Engine::RichText> TitleText, DescText, RowAdvertisingText, RowAnalyticsText, RowPrivacyText,
        AcceptButtonText;
    Engine::Handle<Button_UI_Toggle> PKWPrivacyToggle, AdsToggle, AgeToggle;
    Engine::Handle<Engine::Button> StartButton;

    // handlers
    void OnPrivacyRowClicked();
    /// Flips the age toggle.
    void OnAnalyticsRowClicked();
    void OnAdsRowClicked();
    /// With the ads toggle on: consent given, every screen hidden. Otherwise the warning.
    void OnAcceptClicked();
    void OnPrivacyPolicyClicked();
    void OnAdsLinkClicked();
    void OnAnalyticsLinkClicked();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SetTexts();
    void UpdateStartButton();
    void AllTogglesOff();

    VORN_SCENE_FIELDS(TitleText, DescText, RowAdvertisingText, RowAnalyticsText, RowPrivacyText, AcceptButtonText,
                      PKWPrivacyToggle, AdsToggle, AgeToggle, StartButton)
};

}  // namespace VESTRA::UI
