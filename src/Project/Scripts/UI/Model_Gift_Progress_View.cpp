/*
 * Animates the gift bar and, once it is full, the opened gift. FillGiftSlider starts a tween that
 * rewrites the percentage on each update; when it completes with a target of at least 1, the gift
 * is shown as opened and LoopGift starts. LoopGift also sets the flag that lets Update turn the
 * background, and OnDisable clears that flag and ends the loop.
 */
#include "Project/Scripts/UI/Model_Gift_Progress_View.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI::EndPanel {

std::string Model_Gift_Progress_View::PercentText(float fill) {
    // For example, 0.125 gives 12.5 and so "12%", while 0.375 gives 37.5 and so "38%".
    return std::to_string(static_cast<int>(std::nearbyint(fill * 100.0))) + "%";  // the default rounding is to even
}

void Model_Gift_Progress_View::FillGiftSlider(float giftFill) {
    if (auto* bg = _giftBackgroundAnimation.Get()) bg->SetActive(false);
    if (auto* closed = _closedGiftLabel.Get()) closed->SetActive(true);
    auto* image = _progressFillImage.Get();
    if (!image) return;
    // Stops an earlier fill, so two tweens don't drive the same image.
    if (_fill) _fill->Kill();
    // The callbacks hold a handle instead of a raw pointer because the tween may outlive the view.
    Engine::Handle<Model_Gift_Progress_View> self(this);
    _fill = Engine::Tweens::FillAmount(*image, giftFill, FillAnimationDuration)
                ->OnUpdate([self] {
                    auto* view = self.Get();
                    if (!view) return;
                    if (auto* text = view->_giftProgressText.Get())
                        if (auto* fill = view->_progressFillImage.Get()) text->SetText(PercentText(fill->FillAmount()));
                })
                ->OnComplete([self, giftFill] {
                    auto* view = self.Get();
                    if (!view || giftFill < 1.0f) return;
                    if (auto* opened = view->_openedGiftLabel.Get()) opened->SetActive(true);
                    if (auto* bg = view->_giftBackgroundAnimation.Get()) bg->SetActive(true);
                    // OnDisable leaves the fill tween alone, so this check keeps an endless loop
                    // from starting on a disabled view.
                    if (view->_isEnabled) view->LoopGift();
                });
}

void Model_Gift_Progress_View::LoopGift() {
    auto* gift = _giftObject.Get();
    auto* icon = _giftIcon.Get();
    if (!gift || !icon) return;
    _looping = true;
    const Engine::Vector3 zero{0, 0, 0};
    const Engine::Vector3 minus{-_giftIconRotateValue.x, -_giftIconRotateValue.y, -_giftIconRotateValue.z};
    auto& iconTransform = icon->GetTransform();
    // One cycle lasts 2 s: the gift grows for 1 s and shrinks for 1 s. The icon's four turns start
    // 0.3 s apart and take 0.3 s each, so they follow without overlap and end at 1.2 s.
    _loop = Engine::Tweens::NewSequence()
                ->Append(Engine::Tweens::Scale(gift->GetTransform(), GiftScaleEndValue, GiftScaleDuration))
                ->Append(Engine::Tweens::Scale(gift->GetTransform(), 1.0f, GiftScaleDuration))
                ->Insert(0.0f, Engine::Tweens::LocalRotate(iconTransform, _giftIconRotateValue, GiftIconRotateDuration))
                ->Insert(0.3f, Engine::Tweens::LocalRotate(iconTransform, zero, GiftIconRotateDuration))
                ->Insert(0.6f, Engine::Tweens::LocalRotate(iconTransform, minus, GiftIconRotateDuration))
                ->Insert(0.9f, Engine::Tweens::LocalRotate(iconTransform, zero, GiftIconRotateDuration))
                ->SetLoops(-1);
}

void Model_Gift_Progress_View::Update() {
    if (!_looping) return;
    if (auto* bg = _giftBackgroundAnimation.Get()) {
        auto angles = bg->GetTransform().LocalEulerAngles();
        // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02
        // s adds 0.6 to z.
        bg->GetTransform().SetLocalEulerAngles(
            {angles.x, angles.y,
             angles.z + GiftBackgroundAnimationSpeed * static_cast<float>(Engine::Time::DeltaTime())});
    }
}

void Model_Gift_Progress_View::OnDisable() {
    _isEnabled = false;
    _looping = false;
    // Emptying the member first means that a repeated OnDisable finds nothing left to kill.
    if (auto l = std::exchange(_loop, nullptr)) l->Kill();
}

}  // namespace Vorn::UI::EndPanel
