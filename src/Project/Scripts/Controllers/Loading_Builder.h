#pragma once

namespace Vorn::Controllers {

/// The waiting cover's template: a dimmed screen with a text.
class Loading_Builder {
public:
    static constexpr const char* kTemplate = "UI/Popups/Loading";
    /// Registers the template under kTemplate.
    static void Register();
};

}  // namespace Vorn::Controllers
