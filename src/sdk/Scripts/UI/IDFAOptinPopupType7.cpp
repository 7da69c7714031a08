/*
 * Walks the player through up to three pages, with _currentMultipleIndex holding the page and
 * deciding what each button does. Refresh shows page 0, and TransitionToMultipleIndex shows the
 * two confirmation pages. Pressing no moves forward through the pages, and on the last page it
 * accepts.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType7.h"

#include "engine/ui/Image.h"

namespace VESTRA::UI::IDFAOptin {

void IDFAOptinPopupType7::Refresh() {
    if (LogoImage) LogoImage->SetSprite(YoutubeIcon);
    _multipleMode = Has(Extras::Multiple);
    _currentMultipleIndex = 0;
    SetTexts(-1);
}

void IDFAOptinPopupType7::SetTexts(std::int64_t textId) {
    if (!Config()) return;
    if (const OptinText* text = Text(textId)) SetTextsOf(*text, TitleText, DescText, OptionYesText, OptionNoText);
}

void IDFAOptinPopupType7::TransitionToMultipleIndex(int index, std::int64_t textId) {
    if (index == 0) return Refresh();
    // Only pages 1 and 2 exist beyond the first; other indexes change nothing.
    if (index != 1 && index != 2) return;
    if (LogoImage) LogoImage->SetSprite(WarningIcon);
    SetTexts(textId);
    // Written after SetTexts so that these fixed captions replace the configured ones; only the
    // description remains from the step's text.
    if (TitleText) TitleText->SetText("Are you sure?");
    if (OptionYesText) OptionYesText->SetText(index == 1 ? "OK" : "Back");
    if (OptionNoText) OptionNoText->SetText(index == 1 ? "More Info" : "I understand and confirm");
    _currentMultipleIndex = index;
}

void IDFAOptinPopupType7::OnOptionYes() {
    if (!_multipleMode || !Controller()) return;
    // The last page's yes button reads "Back".
    if (_currentMultipleIndex == 2) return Refresh();
    Controller()->OnClickedYes(false);
}

void IDFAOptinPopupType7::OnOptionNo() {
    if (!_multipleMode || !Controller()) return;
    const auto steps = Steps(Extras::Multiple);
    switch (_currentMultipleIndex) {
        case 0:
            // Page 1 uses the second step's text, so at least two steps are needed.
            if (steps.size() > 1) TransitionToMultipleIndex(1, steps[1]->text_id());
            break;
        case 1:
            if (!steps.empty()) {
                const std::int64_t first = steps[0]->text_id();
                // The last page starts from the first: a refresh, then its own texts.
                Refresh();
                // Refresh has just set the index to 0, and this call sets it to 2.
                TransitionToMultipleIndex(2, first);
            }
            break;
        default: Controller()->OnClickedYes(false); break;
    }
}

}  // namespace VESTRA::UI::IDFAOptin
