/*
 * Fills a yes-or-no dialog whose pictures come from the subclass through Pictures(). Refresh
 * restores the main page with one picture showing; the no button then either declines or, with the
 * more-info extra, switches between the two pages.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType13.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace VESTRA::UI::IDFAOptin {

void Dialog_Icon_IDFA_Optin::Refresh() {
    if (Config())
        if (const OptinText* text = Text(-1)) SetTextsOf(*text, TitleText, DescText, OptionYesText, OptionNoText);
    Show(OptionYesButton, true);
    Show(OptionNoButton, true);
    const auto pictures = Pictures();
    for (auto* picture : pictures) Show(picture, false);
    // The warning wins over the games icon when both are configured.
    const std::size_t shown = Has(Extras::WarningIcon) ? 1 : Has(Extras::GamesIcon) ? 2 : 0;
    // Index 0, the default picture, is used when neither icon extra is configured.
    Show(pictures[shown], true);
}

void Dialog_Icon_IDFA_Optin::OnClickedYes() {
    if (Controller()) Controller()->OnClickedYes(true);
}

void Dialog_Icon_IDFA_Optin::OnClickedNo() {
    auto* controller = Controller();
    if (!controller) return;
    if (!Has(Extras::MoreInfoTransition)) return controller->OnClickedNo();
    // A second press goes back to the main page through Refresh, which shows the yes button again;
    // the controller is not told of a decline.
    if (_moreInfoTransitioned) {
        _moreInfoTransitioned = false;
        return Refresh();
    }
    _moreInfoTransitioned = true;
    if (const DataExtra* extra = controller->GetExtraData(Extras::MoreInfoTransition)) {
        if (OptionNoText) OptionNoText->SetText("Back");
        if (DescText) DescText->SetText(extra->text());
        Show(OptionYesButton, false);
    }
}

}  // namespace VESTRA::UI::IDFAOptin
