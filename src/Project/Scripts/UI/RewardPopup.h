#pragma once

#include <string>
#include <vector>

#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "Project/Scripts/Controllers/BasePopup.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class RichText;
}  // namespace Engine
namespace KQ {
class UIItem;
}
namespace Vorn::Controllers {
class Controller_Popup;
}
namespace Vorn::Infrastructure::Provider_Icons {
class Provider_Icons;
}

namespace Vorn::UI {

/// Tells what a purchase granted, or what it did not: a title, a text and one row per reward with
/// the currency's icon and the amount. Rows are made from the template row as needed and reused.
class RewardPopup : public Engine::Clonable<RewardPopup, Controllers::BasePopup> {
public:
    RewardPopup() = default;

    /// Obtains the popup and fills it with the translations of the two terms and `rewards`; a
    /// missing template was logged by the popup manager and shows nothing.
    static void Open(Controllers::Controller_Popup& popups, const std::string& titleTerm, const std::string& textTerm,
                     const std::vector<Configs::Reward>& rewards);

    void InjectDependencies(Engine::DiContainer& container) override;

    void Init(const std::string& title, const std::string& desc, const std::vector<Configs::Reward>& rewards);

    /// The rows made so far, in order.
    const std::vector<Engine::Handle<KQ::UIItem>>& Rows() const { return _items; }

    // scene values
    Engine::Handle<Engine::RichText> _title, _desc;
    /// The template row (inactive): image 0 is the icon, text 0 the amount.
    Engine::Handle<KQ::UIItem> item;
    /// Wired when the popup is made.
    Engine::Handle<Engine::Button> _closeButton;

protected:
    void Awake() override;

private:
    void ShowIcon(KQ::UIItem& row, Data::CurrencyType currency);

    std::vector<Engine::Handle<KQ::UIItem>> _items;
    Infrastructure::Provider_Icons::Provider_Icons* _icons = nullptr;

    VORN_SCENE_FIELDS(_title, _desc, item, _closeButton)
};

}  // namespace Vorn::UI
