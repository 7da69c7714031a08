#pragma once

#include <cstdint>

#include "Project/Scripts/Data/CurrencyType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class DiContainer;
class RichText;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Vorn::UI {

class UIManager;

/// A currency counter: the player's amount of one currency, counting up to each new amount in
/// 0.5 s, and a way to the shop when tapped.
class CoinPanel : public Engine::Clonable<CoinPanel>, public Engine::IInjectable {
public:
    static constexpr float kCountSeconds = 0.5f;

    CoinPanel() = default;

    void Construct(UIManager& uiManager);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// UIManager.JumpShop: the shop tab on the main screen, the shop popup elsewhere.
    void JumpShop();
    /// Counts up from the shown number to the currency's amount. A shown text that is no whole
    /// number counts from the amount itself.
    void RefreshCurrency();
    /// Stops a count-up and shows `balance`.
    void SetBalance(std::int32_t balance);
    /// Debug hook: 10 gold with the source "Debug".
    void aDD();

    /// The icon's transform; null without one.
    Engine::Transform* Icon() const;

    // scene values
    Data::CurrencyType currencyType = Data::CurrencyType::Gold;
    Engine::Handle<Engine::RichText> m_Text;
    Engine::Handle<Engine::SceneObject> m_Icon;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::int32_t CurrentValue(Data::CurrencyType type);

    UIManager* _uiManager = nullptr;
    Engine::Handle<Engine::Button> _button;
    Engine::TweenPtr m_Tweener;
    Engine::Subscription _currencyChanged;

    VORN_SCENE_FIELDS(currencyType, m_Text, m_Icon)
};

}  // namespace Vorn::UI
