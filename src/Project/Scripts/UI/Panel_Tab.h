#pragma once

#include "Project/Scripts/UI/IMainMenuPanel.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Vorn::UI {

/// A tab panel that only shows and hides its object: what the shop and skin tabs hold until their
/// own panels take their place.
class Panel_Tab : public Engine::Clonable<Panel_Tab>, public IMainMenuPanel {
public:
    Panel_Tab() = default;
    Panel_Tab(const Panel_Tab& other) : Clonable(other), IMainMenuPanel(other) {}

    void EnablePanel() override { GetSceneObject().SetActive(true); }
    void DisablePanel() override { GetSceneObject().SetActive(false); }
    Engine::Transform& GetPanelTransform() override { return GetTransform(); }
};

}  // namespace Vorn::UI
