#pragma once

namespace Vorn::Controllers {

/// The in-game loading cover's template: a full-screen cover with its close and open animations.
class LoadingInGame_Builder {
public:
    static constexpr const char* kTemplate = "UI/Popups/LoadingInGame";
    /// Registers the template under kTemplate.
    static void Register();
};

}  // namespace Vorn::Controllers
