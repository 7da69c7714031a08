/*
 * Lets the player toggle props before a run, then charges for the chosen ones and passes them to
 * the action given to Init. Init has to run before the start button does anything, since without
 * an action the click is ignored. Starting and closing both end in Hide, which runs the close
 * action first.
 */
#include "Project/Scripts/Controllers/GameStartPopup.h"

#include <string>

#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Data/UserData.h"
#include "Project/Scripts/UI/PropItem.h"
#include "Project/Scripts/UI/Text_Challenge_Position.h"
#include "engine/core/SceneObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"

namespace Vorn::Controllers {

void GameStartPopup::Awake() {
    BasePopup::Awake();
    if (auto* b = _startButton.Get())
        b->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &GameStartPopup::OnClick_Start));
    HideOnClick(_closeButton.Get());
}

void GameStartPopup::Init(StartAction action, std::function<void()> closeAction) {
    if (auto* params = _localizationParamsManager.Get()) params->SetParameterValue("0", UI::ChallengePositionText());
    if (auto* label = _localizeLabel.Get()) label->SetTerm("GAME_READY_TITLE");
    _action = std::move(action);
    _closeAction = std::move(closeAction);
    auto* save = Data::Manager_Save::Instance();
    // Read before the flag is cleared at the end of Init, so the callbacks are chosen by its old
    // value.
    const bool guide = save && save->UserData().IsItemGuide;
    // The item keeps the callback, which may outlast the popup, so it captures a handle instead of
    // this.
    Engine::Handle<GameStartPopup> self(this);
    for (auto& handle : _items) {
        auto* item = handle.Get();
        if (!item || !popupManager) continue;
        std::function<void()> callback = [] {};
        if (guide && item->CurrencyType == Data::CurrencyType::Cover)
            callback = [self] {
                // Once Init has cleared the flag, this call finds it false and hides the finger.
                if (auto* popup = self.Get()) popup->SetGuideFinger();
            };
        item->Init(*popupManager, std::move(callback));
    }
    // Must precede the clearing below, or the finger would never show.
    SetGuideFinger();
    // The guide shows on the first opening only; the record keeps it with its next save.
    if (save) save->UserData().IsItemGuide = false;
}

void GameStartPopup::SetGuideFinger() {
    auto* save = Data::Manager_Save::Instance();
    if (auto* finger = _guideFinger.Get()) finger->SetActive(save && save->UserData().IsItemGuide);
}

void GameStartPopup::OnClick_Start() {
    if (!_action) return;
    std::vector<Data::CurrencyType> chosen;
    auto* save = Data::Manager_Save::Instance();
    for (auto& handle : _items) {
        auto* item = handle.Get();
        if (!item || !item->IsUse) continue;
        // With Cover and Revive toggled, one of each is taken and the list is Cover, Revive, in
        // item order.
        if (save) save->AddCurrency(item->CurrencyType, -1, "GameStart");
        chosen.push_back(item->CurrencyType);
    }
    // The local copy stays valid if the action calls Init again and replaces the member.
    auto action = _action;
    action(chosen);
    // This is the override below, so the close action also runs after a start.
    Hide(true);
}

void GameStartPopup::Hide(bool isAnimation) {
    if (_closeAction) _closeAction();
    BasePopup::Hide(isAnimation);
}

}  // namespace Vorn::Controllers
