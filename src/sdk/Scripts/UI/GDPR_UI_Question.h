#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

namespace VESTRA::UI {

/// What the warning and the last screen share: the answers they were shown with, a question in
/// four texts and a way back to the consent settings. Clonable, so that copies of either carry
/// the screen's bindings.
class GDPR_UI_Question : public Engine::Clonable<GDPR_UI_Question, GDPR_UI_Screen> {
public:
    GDPR_UI_Question() = default;

    // set by the GDPRUI operation that shows the screen
    bool AdConsentGiven = false;
    bool AnalyticConsentGiven = false;
    bool IsForFirstConsent = false;

    // scene values
    Engine::Handle<Engine::RichText> TitleText, DescText, BackButtonText, ConfirmText;

    /// The consent settings panel.
    void OnCancelClicked();

protected:
    /// The stored texts of the four labels, in their order.
    void SetTexts(const std::string& title, const std::string& desc, const std::string& back,
                  const std::string& confirm);

    VORN_SCENE_FIELDS(TitleText, DescText, BackButtonText, ConfirmText)
};

}  // namespace VESTRA::UI
