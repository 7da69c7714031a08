/*
 * Shows a short message that goes away by itself: Show starts the timed routine, while SetText
 * only changes the label and leaves the timing alone.
 */
#include "Project/Scripts/Controllers/TipsPopup.h"

#include "Project/Scripts/UI/Animator_States.h"
#include "engine/localisation/Localization.h"
#include "engine/media/Animator.h"
#include "engine/ui/RichText.h"

namespace Vorn::Controllers {

void TipsPopup::Show(bool /*isAnimation*/) {
    BasePopup::Show(false);
    // A toast shown again starts its time over: repeated after 2 s, it begins to hide at 5 s, not
    // at 3.
    StopRoutine(_routine);
    _routine = StartRoutine(Toast());
}

void TipsPopup::SetText(const std::string& term, bool isLocalize) {
    if (auto* label = tipText.Get()) label->SetText(isLocalize ? Engine::Localization::GetTranslation(term) : term);
}

Engine::Routine TipsPopup::Toast() {
    UI::Animator_States::Play(_animator.Get(), "ShowTips", "TipsPopup");
    co_await Engine::WaitForSeconds{kShowSeconds};
    UI::Animator_States::Play(_animator.Get(), "HideTips", "TipsPopup");
    co_await Engine::WaitForSeconds{kHideSeconds};
    _routine = {};
    Hide(false);
}

}  // namespace Vorn::Controllers
