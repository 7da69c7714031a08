/*
 * Fills the data deletion screen with stored texts, forwards its link clicks to the privacy pages
 * and returns to the settings panel.
 */
#include "sdk/Scripts/UI/GDPR_UI_Delete.h"

#include "sdk/Scripts/Internal/Utils/Links_Privacy.h"
#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::UI {

void GDPR_UI_Delete::Start() {
    const auto texts = ReadTexts("Start");
    // Without stored texts the built-in ones from the canvas builder stay in place.
    if (!texts) return;
    SetText(TitleText, texts->delete_title());
    SetText(DescText, texts->delete_desc());
    SetText(BackButtonText, texts->am_back_btn());
}

void GDPR_UI_Delete::OnHyperLinkClicked(const std::string& target) {
    Internal::Utils::Links_Privacy::Open(target, "OnHyperLinkClicked");
}

void GDPR_UI_Delete::OnCloseClicked() {
    if (auto* ui = GDPRUI::Instance()) ui->ActivatePanel_Settings();
}

}  // namespace VESTRA::UI
