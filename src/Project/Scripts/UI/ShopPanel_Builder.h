#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI::Shop {

class ShopPanel;

/// The shop: its tab on the main screen and its popup template, with the same tiles. Tiles name
/// their catalogue entries by id.
class ShopPanel_Builder {
public:
    static constexpr const char* kTemplate = "UI/Popups/ShopPanel";
    /// The tab, inactive until the tab bar opens it: its tiles read their entries (and the store's
    /// prices) when first shown.
    static ShopPanel& Build(Engine::SceneObject& canvas);
    /// Registers the popup template under kTemplate.
    static void Register();
};

}  // namespace Vorn::UI::Shop
