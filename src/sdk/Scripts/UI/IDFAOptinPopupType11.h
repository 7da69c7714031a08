#pragma once

#include "sdk/Scripts/UI/Meter_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 15: a tap meter with a handle, a percentage and a diamond; the accept keeps the
/// view up until the real dialog is answered.
class IDFAOptinPopupType11 : public Engine::Clonable<IDFAOptinPopupType11, Meter_IDFA_Optin> {
public:
    /// The bar's length in the template; the handle is placed from its left end.
    static constexpr float kBarLength = 400;

    Engine::Handle<Engine::RichText> ProgressBarText;
    Engine::Handle<Engine::RectTransform> Stick, DiamondIcon;

    void Refresh() override;

protected:
    void UpdateProgressBar() override;
    bool DelayedCloseOnAccept() const override { return true; }

private:
    void AnimateDiamond();

    Engine::SequencePtr _diamondSeq;
    Engine::TweenPtr _stickTween;

    VORN_SCENE_FIELDS(ProgressBarText, Stick, DiamondIcon)
};

}  // namespace VESTRA::UI::IDFAOptin
