/*
 * Shows the opt-in question through native dialog calls and decides what each answer leads to.
 * Activate clears the per-opening flags and launches the base dialog, and OnChoice then takes the
 * answers. A declined dialog can lead to a further step or a more-info dialog, depending on the
 * configured extras, while an accept is passed to the controller once and recorded in the
 * preferences. The dialogs' texts and buttons are looked up in the controller's configuration.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType17.h"

#include "engine/core/Prefs.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Keys_IDFA_Optin.h"
#include "sdk/Scripts/Internal/Utils/Utils_Device.h"

namespace VESTRA::UI::IDFAOptin {

namespace {
// Can be null, so callers either test it or rely on a non-null GetConfig().
UI_IDFA_Optin* Controller() { return UI_IDFA_Optin::Instance(); }
}  // namespace

const UI_IDFA_Optin::Config_Optin* IDFAOptinPopupType17::GetConfig() const {
    return Controller() ? Controller()->GetConfig() : nullptr;
}

void IDFAOptinPopupType17::Activate() {
    _moreInfoTransitioned = false;
    _yesOnce = false;
    TransitionBase();
}

void IDFAOptinPopupType17::TransitionBase() {
    const auto* config = GetConfig();
    // A non-null config also proves that the controller exists, which is why the lines below use
    // Controller() without another test.
    if (!config) return;
    const auto* text = Controller()->GetText(config->data().text_id());
    const std::string title = UI_IDFA_Optin::TranslateText(text ? text->title() : "");
    const std::string message = UI_IDFA_Optin::TranslateText(text ? text->desc() : "");
    const auto* yes = Controller()->GetButton(1);
    const auto* no = Controller()->GetButton(0);
    // The count follows the configured buttons: both give 2, a lone yes gives 1, and a missing
    // button passes an empty caption.
    CallNative((yes ? 1 : 0) + (no ? 1 : 0), UI_IDFA_Optin::TranslateText(title), message, yes ? yes->text() : "",
               no ? no->text() : "");
}

void IDFAOptinPopupType17::TransitionToMultiple(int, std::int64_t textId) {
    const auto* config = GetConfig();
    if (!config) return;
    const auto* text = Controller()->GetText(textId);
    const std::string title = UI_IDFA_Optin::TranslateText(text ? text->title() : "");
    // Steps take native_desc where the base dialog takes desc; the index parameter is not used.
    const std::string message = UI_IDFA_Optin::TranslateText(text ? text->native_desc() : "");
    const auto* yes = Controller()->GetButton(1);
    const auto* no = Controller()->GetButton(0);
    CallNative((yes ? 1 : 0) + (no ? 1 : 0), UI_IDFA_Optin::TranslateText(title), message, yes ? yes->text() : "",
               no ? no->text() : "");
}

void IDFAOptinPopupType17::CallNative(int btnCount, const std::string& title, const std::string& desc,
                                      const std::string& yes, const std::string& no) {
    using Internal::Utils::Utils_Device;
    const std::string shown = UI_IDFA_Optin::TranslateText(title);
    // The vertical variant takes no button count, so btnCount matters only to the V2 call.
    if (Controller() && Controller()->HasExtra(Extras::VerticalNativeButtons))
        Utils_Device::LaunchFakeTrackingNativePopup(shown, desc, yes, no);
    else Utils_Device::LaunchFakeTrackingNativePopupV2(btnCount, shown, desc, yes, no);
}

bool IDFAOptinPopupType17::OnChoice(bool choice) {
    auto* controller = Controller();
    // Once an accept has gone through, further answers are turned down until Activate clears
    // _yesOnce.
    if (!GetConfig() || _yesOnce || !controller) return false;
    // This comes before the answer is looked at, because the more-info dialog has a single Back
    // button: either answer returns to the base dialog.
    if (_moreInfoTransitioned) {
        _moreInfoTransitioned = false;
        TransitionBase();
        return true;
    }
    Core::Log::Instance().Debug(std::string("Type17 choice: ") + (choice ? "True" : "False"), "OnChoice");
    if (!choice) {
        if (controller->HasExtra(Extras::Multiple)) {
            const auto steps = controller->GetSteps(Extras::Multiple);
            // With no steps, 0 >= 0 holds and the method leaves here, before the indexing and the
            // modulo by the step count below.
            if (_currentMultipleIndex >= static_cast<int>(steps.size())) {
                _currentMultipleIndex = 0;
                return false;
            }
            TransitionToMultiple(_currentMultipleIndex,
                                 steps[static_cast<std::size_t>(_currentMultipleIndex)]->text_id());
            // Wraps around after the last step: with three steps the index runs 0, 1, 2 and then 0
            // again.
            _currentMultipleIndex = (_currentMultipleIndex + 1) % static_cast<int>(steps.size());
        }
        if (controller->HasExtra(Extras::MultipleEndless)) {
            const auto steps = controller->GetSteps(Extras::MultipleEndless);
            // An empty list leaves here too, so steps.front() below has an element to read.
            if (_currentMultipleIndex >= static_cast<int>(steps.size())) {
                _currentMultipleIndex = 0;
                return false;
            }
            const auto* text = controller->GetText(steps.front()->text_id());
            CallNative(1, UI_IDFA_Optin::TranslateText(text ? text->title() : ""),
                       UI_IDFA_Optin::TranslateText(text ? text->desc() : ""), "Back", "");
            return true;
        }
        if (controller->HasExtra(Extras::MoreInfoTransition)) {
            _moreInfoTransitioned = true;
            if (const auto* extra = controller->GetExtraData(Extras::MoreInfoTransition)) {
                const auto* text = controller->GetText(GetConfig()->data().text_id());
                const std::string title = UI_IDFA_Optin::TranslateText(text ? text->title() : "");
                CallNative(1, UI_IDFA_Optin::TranslateText(title), extra->text(), "Back", "");
            }
            return true;
        }
        return false;
    }
    // Set before the controller is called, so an answer arriving during that call is already
    // turned down.
    _yesOnce = true;
    controller->OnClickedYes(false);
    // The key is built from the current test identifier, so the choice is stored separately for
    // each test.
    Engine::Prefs::SetInt(Internal::Keys_IDFA_Optin::CustomChoiceClicked(controller->CurrentTestIdentifier), 1);
    Engine::Prefs::Save();
    return true;
}

}  // namespace VESTRA::UI::IDFAOptin
