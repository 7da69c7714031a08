#pragma once

namespace Vorn::UI {

/// The rate-us scheduler.
class IController_Rate_Us {
public:
    virtual ~IController_Rate_Us() = default;

    /// Counts the game just ended and tries to show the prompt.
    virtual void OnGameOver(bool isWin) = 0;
    /// Counts the session, once per run of the application.
    virtual void TryIncrementSession() = 0;
};

}  // namespace Vorn::UI
