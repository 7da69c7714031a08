/*
 * Turns taps into a filling bar and, at the configured count, into an accept. OnButtonClick and
 * Update both change _currentProgress, and UpdateProgressBar caps it at 1 and draws it with a
 * short tween. The accept depends on the number of taps, not on how full the bar is.
 */
#include "sdk/Scripts/UI/Meter_IDFA_Optin.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace VESTRA::UI::IDFAOptin {

void Meter_IDFA_Optin::OnButtonClick() {
    auto* controller = Controller();
    if (!controller) return;
    // An order of 20 adds 0.2 of the bar; without this extra the taps still count.
    if (const DataExtra* amount = controller->GetExtraData(Extras::ProgressAmount))
        _currentProgress += static_cast<float>(amount->order()) / 100.0f;
    ++_clickCount;
    UpdateProgressBar();
    const DataExtra* taps = controller->GetExtraData(Extras::TapCount);
    if (taps && _clickCount >= taps->order()) controller->OnClickedYes(DelayedCloseOnAccept());
}

void Meter_IDFA_Optin::Update() {
    if (!_hasDecreaseProgress) return;
    // Scaled by frame time, so a full bar drains in about 9 s at any frame rate.
    _currentProgress -= kDecreasePerSecond * static_cast<float>(Engine::Time::DeltaTime());
    // At the bottom the bar keeps what it drew last.
    if (_currentProgress <= 0) {
        _currentProgress = 0;
        return;
    }
    UpdateProgressBar();
}

void Meter_IDFA_Optin::UpdateProgressBar() {
    _currentProgress = std::min(_currentProgress, 1.0f);
    // The old tween goes first, or two would pull the same fill towards different values.
    if (_progressTween) _progressTween->Kill();
    _progressTween.reset();
    if (ProgressBarImage) _progressTween = Engine::Tweens::FillAmount(*ProgressBarImage, _currentProgress, kBarSeconds);
}

void Meter_IDFA_Optin::SetTexts(std::int64_t textId) {
    if (!Config()) return;
    if (const OptinText* text = Text(textId)) SetTextsOf(*text, TitleText, DescText, ButtonText, {});
}

void Meter_IDFA_Optin::AnimateHand() {
    if (!Hand) return;
    Show(Hand, true);
    _handSeq = Pulse(Hand->GetTransform());
}

void Meter_IDFA_Optin::KillTweens() {
    if (_progressTween) _progressTween->Kill();
    _progressTween.reset();
}

}  // namespace VESTRA::UI::IDFAOptin
