#pragma once

#include <functional>

#include "Project/Scripts/Controllers/BasePopup.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace Engine {
class Button;
class Image;
class LocalizationParams;
class LocalizedText;
}  // namespace Engine

namespace Vorn::Configs {
class IProvider_Npc;
}

namespace Vorn::Controllers {

/// The popup that holds a run until the player taps start; its start button runs the stored action
/// (the run's first touch). The button is locked for 500 ms after SetInit.
class LevelReadyPopup : public Engine::Clonable<LevelReadyPopup, BasePopup> {
public:
    static constexpr double kButtonLockSeconds = 0.5;

    LevelReadyPopup() = default;

    void Construct(Configs::IProvider_Npc& providerNpc);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// Always without animation.
    void Show(bool isAnimation) override;
    /// Fills the labels, stores `action` and locks the start button for 500 ms.
    virtual void SetInit(std::function<void()> action);
    /// The start button: hides the popup, then runs the stored action.
    virtual void OnClick();

    // scene values
    Engine::Handle<Engine::Image> bg;
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::LocalizationParams> titleLocalization, levelLocalization, descLocalization;

protected:
    void Awake() override;

private:
    Engine::Task<> LockButton();

    Configs::IProvider_Npc* _providerNpc = nullptr;
    std::function<void()> _action;
    Engine::TweenPtr _fade;

    VORN_SCENE_FIELDS(bg, button, titleLocalization, levelLocalization, descLocalization)
};

}  // namespace Vorn::Controllers
