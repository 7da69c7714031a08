#pragma once

#include <string>

#include "Project/Scripts/Controllers/BasePopup.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Engine {
class Animator;
class RichText;
}  // namespace Engine

namespace Vorn::Controllers {

/// The toast: getting it shows it for 3 s, then it plays its hide state and is back in its pool
/// after 3.5 s (game time).
class TipsPopup : public Engine::Clonable<TipsPopup, BasePopup> {
public:
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kHideSeconds = 0.5f;

    TipsPopup() = default;

    /// Without animation; starts the show-and-hide routine.
    void Show(bool isAnimation) override;
    /// The translation of `term` in the current language when `isLocalize`, else `term` itself.
    void SetText(const std::string& term, bool isLocalize);

    /// States "ShowTips" and "HideTips". Scene data.
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::RichText> tipText;

private:
    Engine::Routine Toast();

    Engine::RoutineHandle _routine;

    VORN_SCENE_FIELDS(_animator, tipText)
};

}  // namespace Vorn::Controllers
