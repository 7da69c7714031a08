/*
 * Runs one prop's toggle: Init sets the starting choice, and a click either flips it or, with no
 * stock, opens the buy popup. The stock is read from the save each time, never kept here, and
 * choosing a prop does not spend it. Show brings the amount, colour and check mark in line with
 * IsUse.
 */
#include "Project/Scripts/UI/PropItem.h"

#include <string>

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/PropBuyPopup.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/UserData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

namespace {
// Without a save manager the stock counts as 0, so the prop acts as sold out.
int Stock(Data::CurrencyType type) {
    auto* save = Data::Manager_Save::Instance();
    return save ? save->GetCurrency(type) : 0;
}
}  // namespace

void PropItem::Awake() {
    if (auto* button = _button.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &PropItem::OnClick));
}

void PropItem::OnDestroy() {
    // Binds the same object and method as Awake did, so that the listener added there is the one
    // removed.
    if (auto* button = _button.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &PropItem::OnClick));
}

void PropItem::Show(int stock) {
    if (auto* label = amount.Get()) label->SetText(std::to_string(stock));
    if (auto* bg = iconBg.Get()) bg->SetColor(KQ::Expansion::HexToColor(IsUse ? kChosenColor : kUnchosenColor));
    if (auto* check = selected.Get()) check->SetActive(IsUse);
}

void PropItem::Init(Controllers::Controller_Popup& popupController, std::function<void()> clickCallBack) {
    _popupController = &popupController;
    _clickCallBack = std::move(clickCallBack);
    const int stock = Stock(CurrencyType);
    auto* save = Data::Manager_Save::Instance();
    // While its guide is due, Cover starts unchosen even in stock: with 3 in stock and IsItemGuide
    // set, IsUse is false.
    const bool guideDue = save && save->UserData().IsItemGuide && CurrencyType == Data::CurrencyType::Cover;
    IsUse = !(guideDue || stock <= 0);
    Show(stock);
}

void PropItem::OnClick() {
    const int stock = Stock(CurrencyType);
    if (stock <= 0) {
        if (!_popupController) return;
        // The popup may outlive this item, hence the handle. Its callback runs the click again
        // with a fresh stock: if there is now some, the prop becomes chosen, otherwise the popup
        // is asked for again.
        Engine::Handle<PropItem> self(this);
        _popupController->GetPopup<Controllers::PropBuyPopup>().Init(CurrencyType, [self] {
            if (auto* item = self.Get()) item->OnClick();
        });
        return;
    }
    IsUse = !IsUse;
    Show(stock);
    // Told of a changed choice only, not of a click that opened the buy popup.
    if (_clickCallBack) _clickCallBack();
}

void PropItem::aDD() {
    if (auto* save = Data::Manager_Save::Instance()) save->AddCurrency(CurrencyType, 1, "Debug");
}

}  // namespace Vorn::UI
