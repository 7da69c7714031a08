#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

namespace VESTRA::UI {

/// How to have one's data deleted; the links in its description open their pages.
class GDPR_UI_Delete : public Engine::Clonable<GDPR_UI_Delete, GDPR_UI_Screen> {
public:
    GDPR_UI_Delete() = default;

    bool AdsConsent = false;
    bool AnalyticsConsent = false;

    // scene values
    Engine::Handle<Engine::RichText> TitleText, DescText, BackButtonText;

    /// Opens the link's target when it is one of the privacy pages.
    void OnHyperLinkClicked(const std::string& target);
    /// The consent settings panel.
    void OnCloseClicked();

protected:
    void Start() override;

    VORN_SCENE_FIELDS(TitleText, DescText, BackButtonText)
};

}  // namespace VESTRA::UI
