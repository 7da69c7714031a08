/*
 * Runs a popup of up to two pages: the opening question and, in Multiple mode, a confirmation.
 * Refresh builds the first page and resets the index; TransitionToMultipleIndex moves between the
 * two. Both click handlers read the index, because the same button means something else on each
 * page.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType10.h"

#include "engine/ui/Image.h"

namespace VESTRA::UI::IDFAOptin {

void IDFAOptinPopupType10::Refresh() {
    if (LogoImage) LogoImage->SetSprite(YoutubeIcon);
    _multipleMode = false;
    _currentMultipleIndex = 0;
    Show(EmojiYes, false);
    Show(EmojiNo, false);
    if (Has(Extras::Multiple)) _multipleMode = true;
    PlaceEmojiButtons();
    SetTexts(-1);
}

void IDFAOptinPopupType10::PlaceEmojiButtons() {
    if (!Has(Extras::EmojiButtons)) return;
    // Caption 1 belongs to yes and caption 0 to no.
    PlaceEmoji(EmojiYes.Get(), OptionYesText.Get(), Caption(1).value_or(""));
    PlaceEmoji(EmojiNo.Get(), OptionNoText.Get(), Caption(0).value_or(""));
}

void IDFAOptinPopupType10::SetTexts(std::int64_t textId) {
    if (!Config()) return;
    if (const OptinText* text = Text(textId)) SetTextsOf(*text, TitleText, DescText, OptionYesText, OptionNoText);
}

void IDFAOptinPopupType10::TransitionToMultipleIndex(int index, std::int64_t textId) {
    // Going back rebuilds the whole first page, which restores the logo, captions, emoji and index
    // that the second page changed.
    if (index == 0) return Refresh();
    if (index != 1) return;
    if (LogoImage) LogoImage->SetSprite(WarningIcon);
    SetTexts(textId);
    // With "aggressive_optin" the first page's captions and emoji stay.
    if (!Has(Extras::AggressiveOptin)) {
        if (OptionYesText) OptionYesText->SetText("Back");
        if (OptionNoText) OptionNoText->SetText("I understand and confirm");
        Show(EmojiYes, false);
        Show(EmojiNo, false);
    }
    // Has to follow SetTexts, which also writes the title and would replace this one.
    if (TitleText) TitleText->SetText("Are you sure?");
    _currentMultipleIndex = 1;
}

void IDFAOptinPopupType10::OnOptionYes() {
    if (!_multipleMode || !Controller()) return;
    // On page 0 yes answers. On page 1 it reads "Back" and returns to page 0, unless
    // AggressiveOptin kept the first captions; then it still answers.
    if (_currentMultipleIndex == 0 || (_currentMultipleIndex == 1 && Has(Extras::AggressiveOptin)))
        return Controller()->OnClickedYes(false);
    TransitionToMultipleIndex(0, -1);
}

void IDFAOptinPopupType10::OnOptionNo() {
    if (!_multipleMode || !Controller()) return;
    if (_currentMultipleIndex == 0) {
        const auto steps = Steps(Extras::Multiple);
        // Only the first Multiple step is used; with none, the click leaves page 0 in place.
        if (!steps.empty()) TransitionToMultipleIndex(1, steps[0]->text_id());
        return;
    }
    Controller()->OnClickedYes(false);
}

}  // namespace VESTRA::UI::IDFAOptin
