#pragma once

#include <functional>

#include "Project/Scripts/Controllers/BasePopup.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Engine {
class Animator;
}

namespace Vorn::Controllers {

/// The full-screen loading cover. SetCallBack runs the in-action as the cover closes over the
/// screen and the out-action 1 s later as it opens; the cover is back in its pool 2.5 s after the
/// start (game time). Callers get it with GetPopup<LoadingInGame>() and call SetCallBack at once.
class LoadingInGame : public Engine::Clonable<LoadingInGame, BasePopup> {
public:
    /// Seconds from the in-action to the out-action.
    static constexpr float kCloseSeconds = 1.0f;
    /// Seconds from the out-action to the return to the pool.
    static constexpr float kOpenSeconds = 1.5f;

    LoadingInGame() = default;

    /// Always without animation.
    void Show(bool isAnimation) override;
    /// Either action may be empty; `time` is kept but changes no duration.
    void SetCallBack(std::function<void()> inAction, std::function<void()> outAction, float time);

    /// States "ShowLoading" and "HideLoading". Scene data.
    Engine::Handle<Engine::Animator> _animator;

private:
    Engine::Routine Cover();

    std::function<void()> _inAction;
    std::function<void()> _outAction;
    float _time = 0.0f;
    Engine::RoutineHandle _routine;

    VORN_SCENE_FIELDS(_animator)
};

}  // namespace Vorn::Controllers
