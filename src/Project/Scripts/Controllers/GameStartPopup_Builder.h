#pragma once

namespace Vorn::Controllers {

/// The prop picker's template: the level title, the three props with their counts, the guide finger, Start and Close.
class GameStartPopup_Builder {
public:
    static constexpr const char* kTemplate = "UI/Popups/GameStartPopup";
    /// Registers the template under kTemplate.
    static void Register();
};

}  // namespace Vorn::Controllers
