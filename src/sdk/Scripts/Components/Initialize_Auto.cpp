#include "sdk/Scripts/Components/Initialize_Auto.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/outside/DebugConsole.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/UI/GDPRCanvas_Builder.h"
#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::Components {

void Initialize_Auto::RegisterTemplates() {
    Engine::Templates::Register(Core::VESTRA::TemplateName,
                                [](Engine::SceneObject& root) { root.AddComponent<Core::VESTRA>(); });
    Engine::Templates::Register(UI::GDPRUI::TemplateName, &UI::GDPRCanvas_Builder::Build);
}

void Initialize_Auto::OnLoadBeforeScene() {
    Outside::DebugConsole::Initialize();
    Engine::Templates::Instantiate(Core::VESTRA::TemplateName);
    Engine::Templates::Instantiate(UI::GDPRUI::TemplateName);
}

}  // namespace VESTRA::Components
