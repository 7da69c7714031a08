#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class LocalizedText;
class RichText;
class SceneObject;
}  // namespace Engine

namespace Vorn::UI::EndPanel {

/// The gift progress of the end panel: the bar fills in 1.5 s with its percentage, and a full bar
/// opens the gift and loops its animation while the view is enabled.
class Model_Gift_Progress_View : public Engine::Clonable<Model_Gift_Progress_View> {
public:
    static constexpr float GiftBackgroundAnimationSpeed = 30.0f;
    static constexpr float FillAnimationDuration = 1.5f;
    static constexpr float GiftScaleEndValue = 1.35f;
    static constexpr float GiftScaleDuration = 1.0f;
    static constexpr float GiftIconRotateDuration = 0.3f;

    Model_Gift_Progress_View() = default;

    void FillGiftSlider(float giftFill);
    /// The fill as a whole percentage, halves to even, with "%".
    static std::string PercentText(float fill);

    // scene values
    Engine::Handle<Engine::Image> _progressFillImage;
    Engine::Handle<Engine::RichText> _giftProgressText;
    Engine::Handle<Engine::SceneObject> _giftLabel, _giftIcon, _giftObject, _giftBackgroundAnimation;
    Engine::Handle<Engine::SceneObject> _closedGiftLabel, _openedGiftLabel;
    Engine::Vector3 _giftIconRotateValue{0, 0, 20};

protected:
    void OnEnable() override { _isEnabled = true; }
    void OnDisable() override;
    void Update() override;

private:
    void LoopGift();

    Engine::TweenPtr _fill;
    Engine::SequencePtr _loop;
    bool _isEnabled = false;
    bool _looping = false;

    VORN_SCENE_FIELDS(_progressFillImage, _giftProgressText, _giftLabel, _giftIcon, _giftObject,
                      _giftBackgroundAnimation, _closedGiftLabel, _openedGiftLabel, _giftIconRotateValue)
};

}  // namespace Vorn::UI::EndPanel
