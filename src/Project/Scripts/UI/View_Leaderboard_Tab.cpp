/*
 * Keeps a tab's opened state and paints its background and label to match. The owner sets the
 * label and the click subscriber; a click only notifies that subscriber, and the tab does not open
 * itself.
 */
#include "Project/Scripts/UI/View_Leaderboard_Tab.h"

#include "engine/core/SceneObject.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

bool View_Leaderboard_Tab::IsActive() const { return GetSceneObject().ActiveSelf(); }

void View_Leaderboard_Tab::SetIsActive(bool value) {
    if (value != IsActive()) GetSceneObject().SetActive(value);
}

void View_Leaderboard_Tab::SetIsOpened(bool value) {
    // A new tab counts as closed, so a first SetIsOpened(false) returns here and leaves the
    // colours as they were.
    if (value == _isOpened) return;
    if (value) EnableTab();
    else DisableTab();
    _isOpened = value;
}

void View_Leaderboard_Tab::Init(const std::string& label, bool isNameVisibility, bool /*isIconVisibility*/) {
    auto* text = _labelText.Get();
    if (!text) return;
    text->SetText(Engine::Localization::GetTranslation(label));
    text->GetSceneObject().SetActive(isNameVisibility);
}

void View_Leaderboard_Tab::SubscribeToClickEvent(Engine::Delegate<void()> click) {
    // Without the clear, a second subscription would make one click run both handlers.
    _onClick.Clear();
    _onClick.Add(std::move(click));
}

void View_Leaderboard_Tab::EnableTab() {
    if (auto* bg = _bg.Get()) bg->SetColor(_bgEnabledColor);
    if (auto* text = _labelText.Get()) text->SetColor(_textEnabledColor);
}

void View_Leaderboard_Tab::DisableTab() {
    if (auto* bg = _bg.Get()) bg->SetColor(_bgDisabledColor);
    if (auto* text = _labelText.Get()) text->SetColor(_textDisabledColor);
}

void View_Leaderboard_Tab::ClickHandler() {
    if (!_onClick.IsEmpty()) _onClick.Invoke();
}

}  // namespace Vorn::UI
