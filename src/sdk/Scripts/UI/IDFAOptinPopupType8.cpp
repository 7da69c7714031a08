/*
 * Shows a new title for each Multiple step on a yes and accepts through the controller once the
 * steps run out. Refresh rewinds to the config's default text.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType8.h"

namespace VESTRA::UI::IDFAOptin {

void IDFAOptinPopupType8::Refresh() {
    _multipleIndex = 0;
    _multipleMode = Has(Extras::Multiple);
    SetTexts(-1);
}

void IDFAOptinPopupType8::SetTexts(std::int64_t textId) {
    if (!Config()) return;
    if (const OptinText* text = Text(textId)) SetTranslated(TitleText, text->title());
}

void IDFAOptinPopupType8::OnOptionYes() {
    const auto steps = Steps(Extras::Multiple);
    if (_multipleIndex < static_cast<int>(steps.size())) {
        SetTexts(steps[static_cast<std::size_t>(_multipleIndex)]->text_id());
        ++_multipleIndex;
        return;
    }
    // With two steps, the third yes gets here.
    if (Controller()) Controller()->OnClickedYes(true);
}

}  // namespace VESTRA::UI::IDFAOptin
