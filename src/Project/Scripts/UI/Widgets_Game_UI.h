#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Image;
class RichText;
}  // namespace Engine

namespace Vorn::Controllers {
class BasePopup;
}
namespace Vorn::Data {
enum class CurrencyType : std::int32_t;
}

namespace Vorn::UI {

class CoinPanel;

/// The widgets every screen builder makes: rectangles, panels, icons, labels and buttons, with the
/// screens' shared colours. Positions are pixels from the parent's centre, y up.
class Widgets_Game_UI {
public:
    // colours
    static constexpr Engine::Color kPanel{0.16f, 0.19f, 0.33f, 0.92f};
    static constexpr Engine::Color kButton{0.36f, 0.51f, 0.77f, 1.0f};
    static constexpr Engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr Engine::Color kClose{0.8f, 0.3f, 0.3f, 1.0f};
    static constexpr Engine::Color kMuted{0.45f, 0.47f, 0.6f, 1.0f};
    static constexpr Engine::Color kDone{0.3f, 0.85f, 0.4f, 1.0f};
    static constexpr Engine::Color kTrack{0.3f, 0.3f, 0.4f, 1.0f};
    static constexpr Engine::Color kMarker{1.0f, 0.85f, 0.2f, 1.0f};

    // rectangles
    /// A rectangle centred at `position` of `size`.
    static Engine::SceneObject& Node(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                                     Engine::Vector2 size);
    /// A rectangle covering its parent.
    static Engine::SceneObject& Full(const std::string& name, Engine::SceneObject& parent);

    // panels and icons
    /// Fills `object` with a plain colour that takes clicks (so nothing behind it does).
    static Engine::Image& Panel(Engine::SceneObject& object, Engine::Color color);
    /// A coloured picture at `position` that lets clicks through.
    static Engine::Image& Icon(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                               Engine::Vector2 size, Engine::Color color);
    /// An icon drawn in its sprite's own colours (sprite `sprite`), letting clicks through.
    static Engine::Image& Picture(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                                  Engine::Vector2 size, const std::string& sprite);

    // texts
    /// A centred text that lets clicks through.
    static Engine::RichText& Label(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                                   Engine::Vector2 size, float fontSize, const std::string& text);
    /// A label showing a localised term, with named parameters (LocalizedText and LocalizationParams
    /// beside the text).
    static Engine::RichText& Term(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                                  Engine::Vector2 size, float fontSize, const std::string& term);

    // buttons
    /// A coloured button; with a term it carries a localised "Label".
    static Engine::Button& Button(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                                  Engine::Vector2 size, const std::string& term, Engine::Color color = kButton);
    /// Calls `method` on `target` on each click of `button`.
    template <class T>
    static Engine::Button& OnClick(Engine::Button& button, T* target, void (T::*method)()) {
        button.OnClick().AddListener(Engine::Delegate<void()>::Bind(target, method));
        return button;
    }

    // counters
    /// A currency counter showing an icon (sprite `icon`) and the amount from its first frame on;
    /// with `leadsToShop` it is a button that opens the shop.
    static CoinPanel& Counter(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                              Engine::Vector2 size, Data::CurrencyType currency, const std::string& icon,
                              Engine::Color color = kPanel, bool leadsToShop = true);

    // popups
    /// The root of a popup template: covering the screen, with its popup class and canvas group.
    template <class T>
    static T& PopupRoot(Engine::SceneObject& root) {
        auto& rect = root.AddComponent<Engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& popup = root.AddComponent<T>();
        popup.canvasGroup = &root.AddComponent<Engine::CanvasGroup>();
        return popup;
    }
    /// A dimmed background and a window that scales in; returns the window.
    static Engine::SceneObject& Window(Controllers::BasePopup& popup, Engine::SceneObject& root, Engine::Vector2 size);
};

}  // namespace Vorn::UI
