#pragma once

namespace Vorn::UI {

/// A Challenge head-up display with one progress bar for the whole level. Nothing enables it.
class IPanel_Challenge_Game {
public:
    virtual ~IPanel_Challenge_Game() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void DisableHomeButton() = 0;
};

}  // namespace Vorn::UI
