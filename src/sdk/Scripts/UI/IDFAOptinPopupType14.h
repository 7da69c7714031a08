#pragma once

#include "sdk/Scripts/UI/IDFAOptinPopupType13.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 19: the default, the warning or the old top image.
class IDFAOptinPopupType14 : public Engine::Clonable<IDFAOptinPopupType14, Dialog_Icon_IDFA_Optin> {
public:
    Engine::Handle<Engine::RectTransform> DefaultTopImage, WarningImage, OldImage;

protected:
    std::array<Engine::RectTransform*, 3> Pictures() const override {
        return {DefaultTopImage.Get(), WarningImage.Get(), OldImage.Get()};
    }

    VORN_SCENE_FIELDS(DefaultTopImage, WarningImage, OldImage)
};

}  // namespace VESTRA::UI::IDFAOptin
