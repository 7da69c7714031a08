#pragma once

namespace Vorn::UI {

/// The shop panel's own show and hide; nothing uses it (the tab bar goes through IMainMenuPanel).
class IShopPanel {
public:
    virtual ~IShopPanel() = default;
    virtual void EnablePanel() = 0;
    virtual void DisablePanel() = 0;
};

}  // namespace Vorn::UI
