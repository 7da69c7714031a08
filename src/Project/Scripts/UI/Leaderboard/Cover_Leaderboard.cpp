/*
 * Runs two screen actions under the loading cover when the popup manager can supply one, and
 * directly one after the other when it cannot.
 */
#include "Project/Scripts/UI/Leaderboard/Cover_Leaderboard.h"

#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/LoadingInGame.h"

namespace Vorn::UI::Leaderboard {

void Cover_Leaderboard::Show(Controllers::Controller_Popup* popups, std::function<void()> inAction,
                             std::function<void()> outAction) {
    if (popups) {
        try {
            popups->GetPopup<Controllers::LoadingInGame>().SetCallBack(std::move(inAction), std::move(outAction),
                                                                       kTime);
            return;
        } catch (const Controllers::PopupTemplateMissing&) {
            // Logged by the popup manager; the screens go on without the cover.
        }
    }
    // GetPopup is evaluated before the actions are handed over, so when it throws both are still
    // whole here.
    if (inAction) inAction();
    if (outAction) outAction();
}

}  // namespace Vorn::UI::Leaderboard
