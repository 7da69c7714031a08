#pragma once

namespace Vorn::Tutorial::ViewModels {

/// The darkening view of the Challenge tutorial: the dark background, the click areas, the click
/// catcher with the target's label and a yellow frame, and, over it, a line telling the player
/// what the button brings ("tutorial_challenge").
class Model_Slow_Fade_Screen_View_Builder {
public:
    static constexpr const char* kTemplate = "Tutorial/Slow_Fade_Screen_Challenge";
    static constexpr const char* kTipTerm = "tutorial_challenge";
    /// Registers the template under kTemplate.
    static void Register();
};

}  // namespace Vorn::Tutorial::ViewModels
