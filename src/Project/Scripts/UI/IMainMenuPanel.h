#pragma once

namespace Engine {
class Transform;
}

namespace Vorn::UI {

/// A panel of the main screen's tab bar (shop, main menu, skins).
class IMainMenuPanel {
public:
    virtual ~IMainMenuPanel() = default;
    virtual void EnablePanel() = 0;
    virtual void DisablePanel() = 0;
    virtual Engine::Transform& GetPanelTransform() = 0;
};

}  // namespace Vorn::UI
