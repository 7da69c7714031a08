#pragma once

#include "engine/tween/Tween.h"
#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// What the two tap meters share: each tap adds "progress_amount" percent, "tap_count" taps
/// accept, and with "kill_progress" the bar drains by 0.11 of its length per second.
class Meter_IDFA_Optin : public Engine::Clonable<Meter_IDFA_Optin, Popup_IDFA_Optin> {
public:
    // Clonable so that a copy of a meter takes the fields of every base.
    Meter_IDFA_Optin() = default;
    void Refresh() override { SetTexts(-1); }

    static constexpr float kDecreasePerSecond = 0.11f;
    static constexpr float kBarSeconds = 0.1f;

    Engine::Handle<Engine::RichText> TitleText, DescText, ButtonText;
    Engine::Handle<Engine::Image> ProgressBarImage, Hand;

    void OnButtonClick();
    float CurrentProgress() const { return _currentProgress; }
    int ClickCount() const { return _clickCount; }

protected:
    void Update() override;
    virtual void UpdateProgressBar();
    /// How the last tap reports: types 15 and 16 differ.
    virtual bool DelayedCloseOnAccept() const { return false; }
    void SetTexts(std::int64_t textId);
    void AnimateHand();
    void KillTweens();

    Engine::SequencePtr _handSeq;
    Engine::TweenPtr _progressTween;
    int _clickCount = 0;
    float _currentProgress = 0;
    bool _hasDecreaseProgress = false;

    VORN_SCENE_FIELDS(TitleText, DescText, ButtonText, ProgressBarImage, Hand)
};

}  // namespace VESTRA::UI::IDFAOptin
