#pragma once

namespace Vorn::Controllers {

/// The level-ready cover's template: the chapter, the level, the opponent line and Start over a black background.
class LevelReadyPopup_Builder {
public:
    static constexpr const char* kTemplate = "UI/Popups/LevelReadyPopup";
    /// Registers the template under kTemplate.
    static void Register();
};

}  // namespace Vorn::Controllers
