/*
 * Declares a popup with one answer button, enabled by a toggle and reused as "Back" on the
 * more-info page.
 */
#pragma once

#include "sdk/Scripts/UI/Button_UI_Toggle.h"
#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 9: the accept button works only once the privacy toggle is on.
class IDFAOptinPopupType5 : public Engine::Clonable<IDFAOptinPopupType5, Popup_IDFA_Optin> {
public:
    Engine::Handle<Engine::RichText> TitleText, DescText, OptionYes;
    // The control that gets enabled or disabled; OptionYes is only its caption.
    Engine::Handle<Engine::Button> OptionButton;
    Engine::Handle<Button_UI_Toggle> PrivacyToggle;
    Engine::Handle<Engine::RectTransform> MoreInfoButton, ToggleRow, Separator;

    void Refresh() override;
    void OnClickYes();
    void OnToggle();
    void OnMoreInfoClicked();
    void OnClickLink();
    void SetTexts();

private:
    // While true, OnClickYes returns to the first page instead of accepting.
    bool _moreInfoTransitioned = false;

    VORN_SCENE_FIELDS(TitleText, DescText, OptionYes, OptionButton, PrivacyToggle, MoreInfoButton, ToggleRow, Separator)
};

}  // namespace VESTRA::UI::IDFAOptin
