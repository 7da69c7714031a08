#pragma once

#include <functional>
#include <vector>

#include "Project/Scripts/Controllers/BasePopup.h"
#include "Project/Scripts/Data/CurrencyType.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class LocalizationParams;
class LocalizedText;
class SceneObject;
}  // namespace Engine

namespace Vorn::UI {
class PropItem;
}

namespace Vorn::Controllers {

/// The prop picker before a Normal or Challenge run: one toggle per prop; start spends one of
/// each chosen prop ("GameStart") and hands the chosen list to the caller.
class GameStartPopup : public Engine::Clonable<GameStartPopup, BasePopup> {
public:
    using StartAction = std::function<void(const std::vector<Data::CurrencyType>&)>;

    GameStartPopup() = default;

    void Init(StartAction action, std::function<void()> closeAction);
    /// The start button.
    void OnClick_Start();
    /// Runs the close action, then hides.
    void Hide(bool isAnimation) override;
    void SetGuideFinger();

    // scene values
    Engine::Handle<Engine::LocalizationParams> _localizationParamsManager;
    Engine::Handle<Engine::LocalizedText> _localizeLabel;
    Engine::Handle<Engine::SceneObject> _guideFinger;
    std::vector<Engine::Handle<UI::PropItem>> _items;
    /// The start and close buttons; copies of a template carry no listeners, so they are wired here.
    Engine::Handle<Engine::Button> _startButton, _closeButton;

protected:
    void Awake() override;

private:
    StartAction _action;
    std::function<void()> _closeAction;

    VORN_SCENE_FIELDS(_localizationParamsManager, _localizeLabel, _guideFinger, _items, _startButton, _closeButton)
};

}  // namespace Vorn::Controllers
