#pragma once

namespace Vorn::Tutorial::ViewModels {

/// The hand's template: a pointing hand, its fingertip on the view's origin, over a pale ring. It
/// draws over the tutorial's other views and takes no touches.
class Model_Hand_Tutorial_View_Builder {
public:
    static constexpr const char* kTemplate = "Tutorial/Model_Hand_Tutorial_View";
    /// Registers the template under kTemplate.
    static void Register();
};

}  // namespace Vorn::Tutorial::ViewModels
