#pragma once

namespace Vorn::Controllers {

/// The prop shop's template: the prop's name, icon and count, the gold and video offers, Close.
class PropBuyPopup_Builder {
public:
    static constexpr const char* kTemplate = "UI/Popups/PropBuyPopup";
    /// Registers the template under kTemplate.
    static void Register();
};

}  // namespace Vorn::Controllers
