/*
 * Registers four templates by name and then creates one object from each, in a fixed order.
 * OnLoadBeforeScene passes only the names, so RegisterTemplates must have run before it. The two
 * lists have to stay in step: a template that is registered but not instantiated here does not
 * appear at start-up.
 */
#include "sdk/Scripts/Components/Initialize_Auto.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/outside/DebugConsole.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/UI/Builder_Canvas_IDFA_Optin.h"
#include "sdk/Scripts/UI/GDPRCanvas_Builder.h"
#include "sdk/Scripts/UI/GDPRUI.h"
#include "sdk/Scripts/UI/Panels_VESTRA_Builder.h"
#include "sdk/Scripts/UI/UI_IDFA_Optin.h"

namespace VESTRA::Components {

void Initialize_Auto::RegisterTemplates() {
    // The root needs only its component, so a lambda adds it; the three canvases are put together
    // by Build functions.
    Engine::Templates::Register(Core::VESTRA::TemplateName,
                                [](Engine::SceneObject& root) { root.AddComponent<Core::VESTRA>(); });
    Engine::Templates::Register(UI::GDPRUI::TemplateName, &UI::GDPRCanvas_Builder::Build);
    Engine::Templates::Register(UI::Panels_VESTRA_Builder::TemplateName, &UI::Panels_VESTRA_Builder::Build);
    Engine::Templates::Register(UI::IDFAOptin::UI_IDFA_Optin::TemplateName,
                                &UI::IDFAOptin::Builder_Canvas_IDFA_Optin::Build);
}

void Initialize_Auto::OnLoadBeforeScene() {
    Outside::DebugConsole::Initialize();
    // The root is made first, so it already exists while the canvases are built.
    Engine::Templates::Instantiate(Core::VESTRA::TemplateName);
    Engine::Templates::Instantiate(UI::GDPRUI::TemplateName);
    Engine::Templates::Instantiate(UI::Panels_VESTRA_Builder::TemplateName);
    // The opt-in canvas starts with the session: its start checks the session-start placement.
    Engine::Templates::Instantiate(UI::IDFAOptin::UI_IDFA_Optin::TemplateName);
}

}  // namespace VESTRA::Components
