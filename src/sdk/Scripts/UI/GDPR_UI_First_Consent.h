#pragma once

#include "engine/core/Handle.h"
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

namespace VESTRA::UI {

class Button_UI_Toggle;

/// A first-consent variant with two toggles, advertising and analytics.
class GDPR_UI_First_Consent : public Engine::Clonable<GDPR_UI_First_Consent, GDPR_UI_Screen> {
public:
    GDPR_UI_First_Consent() = default;

    // scene values
    Engine::Handle<Button_UI_Toggle> AdvertisingToggle, AnalyticsToggle;

    void OnAdvertisingToggleClicked();
    void OnAnalyticsToggleClicked();
    /// Both on: this screen hidden and consent given; otherwise the warning with their states.
    void OnSaveClicked();
    /// Every screen hidden.
    void OnBackClicked();

protected:
    VORN_SCENE_FIELDS(AdvertisingToggle, AnalyticsToggle)
};

}  // namespace VESTRA::UI
