#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/di/Inject.h"

namespace Engine {
class Animator;
class DiContainer;
class Image;
class SceneObject;
}  // namespace Engine

namespace Vorn::Leaderboards {
class Controller_Leaderboard;
}

namespace Vorn::UI::Leaderboard {

/// The completed league's gift: the box appears, the collect button releases it, and the second
/// buttons say whether to wear the gift skin at once.
class Gift_Screen_Leaderboard : public Engine::Clonable<Gift_Screen_Leaderboard>, public Engine::IInjectable {
public:
    static constexpr const char* AppearState = "Appear";
    static constexpr const char* ReleaseState = "Release";
    static constexpr const char* DisappearState = "Disappear";

    Gift_Screen_Leaderboard() = default;

    void Construct(Leaderboards::Controller_Leaderboard& leaderboardController);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// Shows the current league's gift box, closed and still; `onGiftClaimed(needEquipItem)` replaces
    /// any earlier subscriber.
    void EnableScreen(std::function<void(bool)> onGiftClaimed);
    /// The box appears, then the collect button.
    void EnableAnimations();

    // buttons
    void OnCollectButtonClicked();
    /// The second buttons: true asks for the gift skin to be worn.
    void OnNextButtonClicked(bool needEquipItem);

    // scene values
    Engine::Handle<Engine::Animator> _giftAnimator;
    Engine::Handle<Engine::SceneObject> _collectButton;
    Engine::Handle<Engine::Animator> _collectButtonAnimator;
    Engine::Handle<Engine::SceneObject> _secondButtonsStateHandler;
    Engine::Handle<Engine::Image> _item, _giftEntire, _giftBox, _giftCap, _animatedCircleImage;
    Engine::Handle<Engine::SceneObject> _animatedCircle, _label, _confeti;

private:
    Engine::Routine EnableScreenCoroutine();
    Engine::Routine StartGetGiftAnimations();

    Leaderboards::Controller_Leaderboard* _leaderboardController = nullptr;
    std::function<void(bool)> OnGiftClaimed;

    VORN_SCENE_FIELDS(_giftAnimator, _collectButton, _collectButtonAnimator, _secondButtonsStateHandler, _item,
                      _giftEntire, _giftBox, _giftCap, _animatedCircleImage, _animatedCircle, _label, _confeti)
};

}  // namespace Vorn::UI::Leaderboard
