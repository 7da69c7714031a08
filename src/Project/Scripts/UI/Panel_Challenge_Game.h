#pragma once

#include <memory>
#include <vector>

#include "Project/Scripts/UI/IPanel_Challenge_Game.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class Image;
class RichText;
class SceneObject;
}  // namespace Engine

namespace Vorn::Configs {
class Config_Level;
class IProvider_Level_Configs;
}  // namespace Vorn::Configs
namespace Vorn::Controllers {
class IController_Level;
}

namespace Vorn::UI {

class UIManager;

/// The level-wide progress bar of a Challenge run: it fills stage by stage with the completion of
/// the stage in progress.
class Panel_Challenge_Game : public Engine::Clonable<Panel_Challenge_Game>,
                             public IPanel_Challenge_Game,
                             public Engine::IInjectable {
public:
    Panel_Challenge_Game() = default;

    void Construct(UIManager& uiManager, Controllers::IController_Level& levelController,
                   Configs::IProvider_Level_Configs& levelConfigsProvider);
    void InjectDependencies(Engine::DiContainer& container) override;

    void Enable() override;
    void Disable() override;
    void DisableHomeButton() override;
    void OnHomeClick();

    float ProgressLevelFill() const;
    /// Changes the fill only when it differs by more than 0.001.
    void SetProgressLevelFill(float value);

    // scene values
    Engine::Handle<Engine::Image> _progressFill;
    std::vector<Engine::Handle<Engine::RichText>> _currentLevelText, _nextLevelText;
    Engine::Handle<Engine::SceneObject> _homeButton;

protected:
    void Update() override;

private:
    UIManager* _uiManager = nullptr;
    Controllers::IController_Level* _levelController = nullptr;
    Configs::IProvider_Level_Configs* _levelConfigsProvider = nullptr;
    std::shared_ptr<Configs::Config_Level> _currentConfig_Level;
    int _currentStageIndex = 0;
    float _currentStageProgress = 0.0f;
    float _progressLevel = 0.0f;

    VORN_SCENE_FIELDS(_progressFill, _currentLevelText, _nextLevelText, _homeButton)
};

}  // namespace Vorn::UI
