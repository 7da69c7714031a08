/*
 * A one-page popup with no Start of its own, so its labels wait for a Refresh from elsewhere.
 */
#pragma once

#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 13: a single accept button.
class IDFAOptinPopupType9 : public Engine::Clonable<IDFAOptinPopupType9, Popup_IDFA_Optin> {
public:
    Engine::Handle<Engine::RichText> TitleText, DescText, OptionYes;

    void Refresh() override;
    void OnOptionYes();
    // A no leaves the popup as it is.
    void OnOptionNo() {}

    VORN_SCENE_FIELDS(TitleText, DescText, OptionYes)
};

}  // namespace VESTRA::UI::IDFAOptin
