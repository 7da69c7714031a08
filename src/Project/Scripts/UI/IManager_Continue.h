#pragma once

#include <functional>

namespace Vorn::UI {

/// The continue offer that follows a run, as the game controller and the game-flow coordinator see
/// it. Implemented by the continue panel.
class IManager_Continue {
public:
    virtual ~IManager_Continue() = default;

    /// Offers a continue when the run allows one; runs `onDecline` when none is offered or the
    /// player declines. `canContinue` is read as: the run was won.
    virtual void EnablePanel(bool canContinue, std::function<void()> onDecline) = 0;
    virtual void DisablePanel() = 0;
    /// At every run start: no continue taken yet.
    virtual void ResetCounter() = 0;
};

}  // namespace Vorn::UI
