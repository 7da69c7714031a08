/*
 * Runs a tap meter that adds a sliding handle, a percentage and a pulsing diamond to the shared
 * meter base. Refresh clears taps and progress, stops running tweens, and then starts the
 * animations the configured extras ask for. A progress update goes to the base first, then moves
 * the handle and rewrites the percentage from _currentProgress.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType11.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace VESTRA::UI::IDFAOptin {

void IDFAOptinPopupType11::Refresh() {
    Show(Hand, false);
    Show(DiamondIcon, false);
    _clickCount = 0;
    _currentProgress = 0;
    KillTweens();
    if (_stickTween) _stickTween->Kill();
    _stickTween.reset();
    _hasDecreaseProgress = false;
    if (Has(Extras::Hand)) AnimateHand();
    if (Has(Extras::DiamondIcon)) AnimateDiamond();
    if (Has(Extras::KillProgress)) _hasDecreaseProgress = true;
    SetTexts(-1);
}

void IDFAOptinPopupType11::AnimateDiamond() {
    if (!DiamondIcon) return;
    Show(DiamondIcon, true);
    _diamondSeq = Pulse(DiamondIcon->GetTransform());
}

void IDFAOptinPopupType11::UpdateProgressBar() {
    Meter_IDFA_Optin::UpdateProgressBar();
    if (_stickTween) _stickTween->Kill();
    _stickTween.reset();
    // At progress 0.5 the handle goes to 0.5 * 400 - 10 = 190.
    if (Stick) _stickTween = Engine::Tweens::AnchorPosX(*Stick, _currentProgress * kBarLength - 10, kBarSeconds);
    // The small addition keeps float error from dropping a percent: 28.99999 shows as 29%.
    if (ProgressBarText)
        ProgressBarText->SetText(std::to_string(static_cast<int>(std::floor(_currentProgress * 100 + 1e-4f))) + "%");
}

}  // namespace VESTRA::UI::IDFAOptin
