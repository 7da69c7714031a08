/*
 * Declares a two-button popup with optional emoji beside the captions; Start fills it through
 * Refresh, and the handlers pass the answers on.
 */
#pragma once

#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 10: a plain yes-or-no popup sized to the screen.
class IDFAOptinPopupType6 : public Engine::Clonable<IDFAOptinPopupType6, Popup_IDFA_Optin> {
public:
    // YesButton is a text despite its name; for the other answer, NoButtonText is the caption and
    // NoButton the control.
    Engine::Handle<Engine::RichText> TitleText, DescText, YesButton, NoButtonText;
    Engine::Handle<Engine::Button> NoButton;
    Engine::Handle<Engine::Image> EmojiYes, EmojiNo;
    Engine::Handle<Engine::CanvasGroup> CanvasGroup;

    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo();
    void SetTexts();

protected:
    void Awake() override;
    void Start() override { Refresh(); }

    VORN_SCENE_FIELDS(TitleText, DescText, YesButton, NoButtonText, NoButton, EmojiYes, EmojiNo, CanvasGroup)
};

}  // namespace VESTRA::UI::IDFAOptin
