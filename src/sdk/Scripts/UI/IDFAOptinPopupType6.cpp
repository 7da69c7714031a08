/*
 * Fills a two-button popup and passes each press straight to the controller. Awake sizes it to the
 * screen, and Refresh resets the buttons and emoji before applying the configured extras and
 * texts.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType6.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VESTRA::UI::IDFAOptin {

void IDFAOptinPopupType6::Awake() {
    Popup_IDFA_Optin::Awake();
    if (auto* rect = CanvasGroup ? CanvasGroup->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr)
        rect->SetSizeDelta(UI_IDFA_Optin::GetPopupSize());
}

void IDFAOptinPopupType6::Refresh() {
    // Hidden first, so a refresh without the emoji extra leaves none behind.
    Show(EmojiYes, false);
    Show(EmojiNo, false);
    Show(YesButton, true);
    Show(NoButton, true);
    if (NoButton) NoButton->SetInteractable(!Has(Extras::DisabledNo));
    if (Has(Extras::EmojiButtons)) {
        // The captions come from the configuration, not from the labels, so this can run before
        // SetTexts; a missing caption counts as empty.
        PlaceEmoji(EmojiYes.Get(), YesButton.Get(), Caption(1).value_or(""));
        PlaceEmoji(EmojiNo.Get(), NoButtonText.Get(), Caption(0).value_or(""));
    }
    SetTexts();
}

void IDFAOptinPopupType6::SetTexts() {
    if (!Config()) return;
    if (const OptinText* text = Text(-1)) SetTextsOf(*text, TitleText, DescText, YesButton, NoButtonText);
}

void IDFAOptinPopupType6::OnOptionYes() {
    if (Controller()) Controller()->OnClickedYes(false);
}

void IDFAOptinPopupType6::OnOptionNo() {
    if (Controller()) Controller()->OnClickedNo();
}

}  // namespace VESTRA::UI::IDFAOptin
