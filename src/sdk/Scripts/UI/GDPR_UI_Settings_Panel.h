#pragma once

#include "engine/core/Handle.h"
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

namespace VESTRA::UI {

class Button_UI_Toggle;

/// The consent settings while ads consent is withheld: one advertising toggle (off each time the
/// panel shows), the pages to see or change one's data, and the data deletion page.
class GDPR_UI_Settings_Panel : public Engine::Clonable<GDPR_UI_Settings_Panel, GDPR_UI_Screen> {
public:
    GDPR_UI_Settings_Panel() = default;

    // scene values
    Engine::Handle<Engine::RichText> TitleText, DescText, ButtonText, AdvertisingToggleText, AccessOrModifyText,
        DeleteMyDataText;
    Engine::Handle<Button_UI_Toggle> AdvertisingToggle;

    void OnAdvertisingToggleClicked();
    /// Toggle off: the warning (for a first consent); on: every screen hidden and consent given.
    void OnSaveClicked();
    void OnConsentLinkClicked();
    void OnAccessOrModifyClicked();
    void OnDeleteMyDataClicked();

protected:
    void OnEnable() override;
    void Start() override;

    VORN_SCENE_FIELDS(TitleText, DescText, ButtonText, AdvertisingToggleText, AccessOrModifyText, DeleteMyDataText,
                      AdvertisingToggle)
};

}  // namespace VESTRA::UI
