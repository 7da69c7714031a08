/*
 * Forwards the banner's two clicks: one opens the tracking settings, the other closes through the
 * controller, if there is one.
 */
#include "sdk/Scripts/UI/Banner_IDFA_Optin.h"

#include "sdk/Scripts/Internal/Utils/Utils_Device.h"

namespace VESTRA::UI::IDFAOptin {

void Banner_IDFA_Optin::OnClickSettings() { Internal::Utils::Utils_Device::GoToTrackingSettings(); }

void Banner_IDFA_Optin::OnCloseButton() {
    if (Controller()) Controller()->DisableAll();
}

}  // namespace VESTRA::UI::IDFAOptin
