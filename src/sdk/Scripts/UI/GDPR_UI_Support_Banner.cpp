/*
 * Fills the banner's one label and hides the banner on either click, going on to the consent
 * settings after the privacy button.
 */
#include "sdk/Scripts/UI/GDPR_UI_Support_Banner.h"

#include "engine/core/SceneObject.h"
#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::UI {

void GDPR_UI_Support_Banner::Start() {
    const auto texts = ReadTexts("Start");
    if (!texts) return;
    // The fallback is chosen here because SetText would keep the label's own text for an empty
    // value.
    SetText(Text, texts->banner_desc().empty() ? std::string(FallbackText) : texts->banner_desc());
}

void GDPR_UI_Support_Banner::OnPrivacyClicked() {
    GetSceneObject().SetActive(false);
    if (auto* ui = GDPRUI::Instance()) ui->ActivatePanel_Settings();
}

void GDPR_UI_Support_Banner::OnCloseClicked() { GetSceneObject().SetActive(false); }

}  // namespace VESTRA::UI
