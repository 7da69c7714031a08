#pragma once

namespace Vorn::UI {

/// The reward popup's template: title, text, the rows of rewards (from one inactive template row)
/// and OK.
class RewardPopup_Builder {
public:
    static constexpr const char* kTemplate = "UI/Popups/RewardPopup";
    /// Registers the template under kTemplate.
    static void Register();
};

}  // namespace Vorn::UI
