/*
 * Fills the page's labels from the stored texts when it starts, and leads back to the first
 * consent screen through GDPRUI.
 */
#include "sdk/Scripts/UI/GDPR_UI_Learn_More.h"

#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::UI {

void GDPR_UI_Learn_More::Start() {
    const auto texts = ReadTexts("Start");
    if (!texts) return;
    // Has to run before ShowGameName, which replaces the token in whatever the label shows at that
    // moment.
    SetText(GameTitle, texts->learn_more_title());
    // Only with stored texts does the title name the game.
    ShowGameName(GameTitle);
    SetText(DescText, texts->learn_more_desc());
    SetText(Row1Text, texts->learn_more_row_1());
    SetText(Row2Text, texts->learn_more_row_2());
    SetText(Row3Text, texts->learn_more_row_3());
    SetText(AcceptButtonText, texts->learn_more_accept_button());
}

void GDPR_UI_Learn_More::OnPrivacySettingsClicked() {
    if (auto* ui = GDPRUI::Instance()) ui->ActivateInitialScreen();
}

}  // namespace VESTRA::UI
