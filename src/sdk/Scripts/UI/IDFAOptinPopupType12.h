#pragma once

#include "sdk/Scripts/UI/Meter_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 16: a plain tap meter. Its taps and progress carry over to its next opening.
class IDFAOptinPopupType12 : public Engine::Clonable<IDFAOptinPopupType12, Meter_IDFA_Optin> {
public:
    void Refresh() override;

protected:
    bool DelayedCloseOnAccept() const override { return false; }

    VORN_SCENE_FIELDS()
};

}  // namespace VESTRA::UI::IDFAOptin
