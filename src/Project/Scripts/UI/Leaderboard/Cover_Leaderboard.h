#pragma once

#include <functional>

namespace Vorn::Controllers {
class Controller_Popup;
}

namespace Vorn::UI::Leaderboard {

/// The loading cover the league screens open and close under.
class Cover_Leaderboard {
public:
    /// Seconds handed to the cover (kept by it, changing no duration).
    static constexpr float kTime = 1.0f;

    /// `inAction` as the cover closes, `outAction` as it opens again. Without a cover (no template)
    /// both run at once, in order, so a screen never waits for it.
    static void Show(Controllers::Controller_Popup* popups, std::function<void()> inAction,
                     std::function<void()> outAction);
};

}  // namespace Vorn::UI::Leaderboard
