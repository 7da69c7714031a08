/*
 * Creates a full-canvas white flash, hidden and transparent to clicks, and beside it a manager
 * object that receives a pointer to the flash image, so that the manager can show it later.
 */
#include "Project/Scripts/UI/UIManager_Builder.h"

#include "Project/Scripts/UI/UIManager.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/ui/Image.h"

namespace Vorn::UI {

UIManager& UIManager_Builder::Build(Engine::SceneObject& canvas) {
    using W = Widgets_Game_UI;
    auto& flashObject = W::Full("Flash", canvas);
    auto& flash = W::Panel(flashObject, Engine::Color::White());
    flash.SetRaycastTarget(false);
    flashObject.SetActive(false);
    auto& manager = Engine::SceneObject::Create("UIManager", &canvas.GetTransform()).AddComponent<UIManager>();
    manager._flash = &flash;
    return manager;
}

}  // namespace Vorn::UI
