#pragma once

#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// A small banner with a way to the tracking settings and a close button.
class Banner_IDFA_Optin : public Engine::Clonable<Banner_IDFA_Optin, Popup_IDFA_Optin> {
public:
    void Refresh() override {}
    void OnClickSettings();
    void OnCloseButton();

    VORN_SCENE_FIELDS()
};

}  // namespace VESTRA::UI::IDFAOptin
