/*
 * Copies the cached opt-in set once, at construction, but asks the popup controller afresh on each
 * IsShowing call; no controller means false.
 */
#include "sdk/Scripts/Internal/IDFAOptin.h"

#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/UI/UI_IDFA_Optin.h"

namespace VESTRA::Internal {

IDFAOptin::IDFAOptin() : Data(Config_VESTRA_Game::Instance().CachedConfig_Optin) {}

bool IDFAOptin::IsShowing() const {
    auto* controller = UI::IDFAOptin::UI_IDFA_Optin::Instance();
    return controller && controller->IsShowing();
}

}  // namespace VESTRA::Internal
