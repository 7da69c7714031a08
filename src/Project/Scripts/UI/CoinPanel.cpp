/*
 * Shows the amount of one currency and counts to the new one when the save manager reports a
 * change. OnEnable writes the current amount at once and then subscribes; OnDisable drops the
 * subscription, and the next OnEnable makes up for changes missed in between. A tap leads to the
 * shop through the UIManager handed over in Construct. The save manager has to exist before the
 * panel is enabled.
 */
#include "Project/Scripts/UI/CoinPanel.h"

#include <charconv>
#include <string>

#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void CoinPanel::Construct(UIManager& uiManager) { _uiManager = &uiManager; }

void CoinPanel::InjectDependencies(Engine::DiContainer& container) { container.Call(*this, &CoinPanel::Construct); }

void CoinPanel::Awake() {
    _button = GetComponent<Engine::Button>();
    if (auto* button = _button.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &CoinPanel::JumpShop));
}

void CoinPanel::OnEnable() {
    auto* save = Data::Manager_Save::Instance();
    SetBalance(CurrentValue(currencyType));
    _currencyChanged = save->OnCurrencyChange.Subscribe([this] { RefreshCurrency(); });
}

void CoinPanel::OnDisable() { _currencyChanged.Reset(); }

void CoinPanel::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &CoinPanel::JumpShop));
    // The member is emptied as the tween is killed, so no pointer to a dead tween stays behind.
    if (auto t = std::exchange(m_Tweener, nullptr)) t->Kill();
}

std::int32_t CoinPanel::CurrentValue(Data::CurrencyType type) {
    return Data::Manager_Save::Instance()->GetCurrency(type);
}

Engine::Transform* CoinPanel::Icon() const {
    auto* icon = m_Icon.Get();
    return icon ? &icon->GetTransform() : nullptr;
}

void CoinPanel::JumpShop() {
    // A tap before Construct has run does nothing.
    if (_uiManager) _uiManager->JumpShop();
}

void CoinPanel::SetBalance(std::int32_t balance) {
    // The count-up held here would otherwise write its next step over the balance.
    if (auto t = std::exchange(m_Tweener, nullptr)) t->Kill();
    if (auto* text = m_Text.Get()) text->SetText(std::to_string(balance));
}

void CoinPanel::RefreshCurrency() {
    auto* text = m_Text.Get();
    if (!text) return;
    const std::int32_t to = CurrentValue(currencyType);
    std::int32_t from = to;
    const std::string& shown = text->Text();
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), parsed);
    // The whole text has to parse. "120" starts the count at 120; "1,200" stops at the comma and
    // an empty text is an error, so both start at the new amount and show no counting.
    if (error == std::errc() && end == shown.data() + shown.size()) from = parsed;

    // Each count-up writes its steps and, at its end, the amount read again; a newer one does not
    // stop an older one.
    auto value = std::make_shared<float>(static_cast<float>(from));
    // The callbacks hold handles because the label or the panel may be destroyed before the count
    // ends.
    Engine::Handle<Engine::RichText> label(text);
    Engine::Handle<CoinPanel> self(this);
    m_Tweener = Engine::Tweens::To<float>(
                    [value] { return *value; },
                    [value, label](const float& v) {
                        *value = v;
                        // Steps are cut to whole numbers, so 12.9 shows as 12.
                        if (auto* l = label.Get())
                            l->SetText(std::to_string(Engine::Numbers::SaturatingTruncate<std::int32_t>(v)));
                    },
                    static_cast<float>(to), kCountSeconds)
                    ->OnComplete([self, label] {
                        // The amount is read again as an integer because a float cannot hold every
                        // whole number above 16,777,216, and because it may have changed during
                        // the count.
                        auto* panel = self.Get();
                        auto* l = label.Get();
                        if (panel && l) l->SetText(std::to_string(CurrentValue(panel->currencyType)));
                    });
}

void CoinPanel::aDD() { Data::Manager_Save::Instance()->AddCurrency(Data::CurrencyType::Gold, 10, "Debug"); }

}  // namespace Vorn::UI
