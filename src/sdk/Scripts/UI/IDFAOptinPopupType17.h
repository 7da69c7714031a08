#pragma once

#include <cstdint>
#include <string>

#include "sdk/Scripts/UI/UI_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 17: drives the platform's own dialog through steps instead of a view on the canvas.
/// On this platform the dialog calls do nothing, so no answer comes back by itself.
class IDFAOptinPopupType17 {
public:
    void Activate();
    /// True when the driver took the answer (another dialog, or its accept).
    bool OnChoice(bool choice);
    void TransitionBase();
    void TransitionToMultiple(int index, std::int64_t textId);
    void Refresh() {}
    bool YesOnce() const { return _yesOnce; }

private:
    void CallNative(int btnCount, const std::string& title, const std::string& desc, const std::string& yes,
                    const std::string& no);
    const UI_IDFA_Optin::Config_Optin* GetConfig() const;

    bool _moreInfoTransitioned = false;
    bool _yesOnce = false;
    int _currentMultipleIndex = 0;
};

}  // namespace VESTRA::UI::IDFAOptin
