/*
 * Builds a full-size tab with a coloured background and a title, then adds the Panel_Tab that
 * shows and hides the whole object; nothing here deactivates it, so hiding it is left to
 * DisablePanel.
 */
#include "Project/Scripts/UI/Panel_Tab_Builder.h"

#include "Project/Scripts/UI/Panel_Tab.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

Panel_Tab& Panel_Tab_Builder::Build(Engine::SceneObject& canvas, const std::string& name, Engine::Color background,
                                    const std::string& titleTerm) {
    using W = Widgets_Game_UI;
    auto& object = W::Full(name, canvas);
    W::Panel(object, background);
    W::Term("Title", object, {0, 360}, {460, 60}, 38, titleTerm);
    return object.AddComponent<Panel_Tab>();
}

}  // namespace Vorn::UI
