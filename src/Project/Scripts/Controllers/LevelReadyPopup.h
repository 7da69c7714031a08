#pragma once

#include <functional>

#include "Project/Scripts/Controllers/BasePopup.h"

namespace Vorn::Controllers {

/// The popup that holds a run until the player taps start; its start button runs the stored action.
class LevelReadyPopup : public BasePopup {
public:
    /// Fills the labels, stores `action` and locks the start button for 500 ms.
    virtual void SetInit(std::function<void()> action) = 0;
    /// The start button: hides the popup, then runs the stored action.
    virtual void OnClick() = 0;

protected:
    LevelReadyPopup() = default;
    LevelReadyPopup(const LevelReadyPopup&) = default;
};

}  // namespace Vorn::Controllers
