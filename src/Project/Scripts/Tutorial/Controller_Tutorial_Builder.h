#pragma once

namespace Vorn::Tutorial {

/// The runner's template: a screen-space surface drawn over every screen and popup, with the input
/// blocker, an invisible panel over the whole screen.
class Controller_Tutorial_Builder {
public:
    static constexpr const char* kTemplate = "Tutorial/Controller_Tutorial";
    /// Over the game's canvas (order 0) and its popups.
    static constexpr int kSortingOrder = 100;
    /// Registers the template under kTemplate.
    static void Register();
};

}  // namespace Vorn::Tutorial
