/*
 * Shows a list of rewards in a popup. Open obtains the popup and translates the terms, then Init
 * writes the texts and gives reward i the row at index i of _items. Rows are copied from the
 * template when the list outgrows them and are kept for later calls, so each use must reset what
 * an earlier one left behind.
 */
#include "Project/Scripts/UI/RewardPopup.h"

#include <stdexcept>

#include "Plugins/KQ/Runtime/UIItem.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Infrastructure/Provider_Icons.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void RewardPopup::InjectDependencies(Engine::DiContainer& container) {
    BasePopup::InjectDependencies(container);
    // May be null; ShowIcon then treats every icon as not found.
    _icons = container.TryResolve<Infrastructure::Provider_Icons::Provider_Icons>();
}

void RewardPopup::Awake() {
    BasePopup::Awake();
    HideOnClick(_closeButton.Get());
}

void RewardPopup::Open(Controllers::Controller_Popup& popups, const std::string& titleTerm, const std::string& textTerm,
                       const std::vector<Configs::Reward>& rewards) {
    // Just the missing template is caught; any other exception reaches the caller.
    try {
        popups.GetPopup<RewardPopup>().Init(Engine::Localization::GetTranslation(titleTerm),
                                            Engine::Localization::GetTranslation(textTerm), rewards);
    } catch (const Controllers::PopupTemplateMissing&) {
        // logged by the popup manager; what was bought stays bought
    }
}

void RewardPopup::Init(const std::string& title, const std::string& desc, const std::vector<Configs::Reward>& rewards) {
    if (auto* t = _title.Get()) t->SetText(title);
    if (auto* t = _desc.Get()) t->SetText(desc);
    // Hides the rows of the previous call first: after three rewards, a call with one would
    // otherwise still show the second and third.
    for (auto& row : _items)
        if (auto* r = row.Get()) r->GetSceneObject().SetActive(false);
    auto* templateRow = item.Get();
    if (!templateRow) return;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // As i rises by one, a single new row per pass is enough. A failed copy is stored as a
        // null handle too, which keeps indices and rewards aligned, and is skipped below.
        if (_items.size() < i + 1) {
            auto* copy = Engine::Instantiate(templateRow->GetSceneObject(), templateRow->GetTransform().Parent());
            _items.emplace_back(copy ? copy->GetComponent<KQ::UIItem>() : nullptr);
        }
        auto* row = _items[i].Get();
        if (!row) continue;
        // Needed for new rows as well, since they are copied from an inactive template.
        row->GetSceneObject().SetActive(true);
        ShowIcon(*row, rewards[i].CurrencyType);
        if (auto* text = row->texts.Get(0)) text->SetText(std::to_string(rewards[i].Value));
    }
}

void RewardPopup::ShowIcon(KQ::UIItem& row, Data::CurrencyType currency) {
    auto* image = row.images.Get(0);
    if (!image) return;
    std::string name;
    for (const auto& [type, typeName] : Data::JsonEnumNames(Data::CurrencyType{}))
        if (type == currency) name = typeName;
    try {
        // Thrown to share the handling of an icon that is not found: log it and show the row
        // without one.
        if (!_icons) throw std::invalid_argument("no icon table");
        image->SetSprite(Engine::Sprite::Named(_icons->GetIcon(name)));
        // A reused row may have had its image disabled by an earlier failure.
        image->SetEnabled(true);
    } catch (const std::invalid_argument&) {
        // A row without its icon beats no popup at all.
        Engine::Log::Error("RewardPopup: no icon named \"" + name + "\" in " +
                           Infrastructure::Provider_Icons::Provider_Icons::ResourceName + "; the row shows none");
        // Also keeps a reused row from showing the icon of its previous reward.
        image->SetEnabled(false);
    }
}

}  // namespace Vorn::UI
