#pragma once

namespace Vorn::Controllers {

/// The toast's template: a bar with a text, with its show and hide animations.
class TipsPopup_Builder {
public:
    static constexpr const char* kTemplate = "UI/Popups/TipsPopup";
    /// Registers the template under kTemplate.
    static void Register();
};

}  // namespace Vorn::Controllers
