/*
 * Gives the screens derived from it one way to fill their four labels and a cancel handler that
 * leads to the settings panel.
 */
#include "sdk/Scripts/UI/GDPR_UI_Question.h"

#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::UI {

void GDPR_UI_Question::OnCancelClicked() {
    // Without a GDPRUI instance the click does nothing.
    if (auto* ui = GDPRUI::Instance()) ui->ActivatePanel_Settings();
}

void GDPR_UI_Question::SetTexts(const std::string& title, const std::string& desc, const std::string& back,
                                const std::string& confirm) {
    SetText(TitleText, title);
    SetText(DescText, desc);
    SetText(BackButtonText, back);
    SetText(ConfirmText, confirm);
}

}  // namespace VESTRA::UI
