#pragma once

#include "engine/ui/Sprite.h"
#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 14: confirmation steps with emoji; with "aggressive_optin" both buttons accept
/// once the player declined. Every path ends in an accept: the system's own dialog follows.
class IDFAOptinPopupType10 : public Engine::Clonable<IDFAOptinPopupType10, Popup_IDFA_Optin> {
public:
    Engine::Handle<Engine::RichText> TitleText, DescText, OptionYesText, OptionNoText;
    Engine::SpritePtr YoutubeIcon, WarningIcon;
    Engine::Handle<Engine::Image> LogoImage, EmojiYes, EmojiNo;

    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo();
    void TransitionToMultipleIndex(int index, std::int64_t textId);

protected:
    void Start() override { Refresh(); }

private:
    void PlaceEmojiButtons();
    void SetTexts(std::int64_t textId);

    bool _multipleMode = false;
    int _currentMultipleIndex = 0;

    VORN_SCENE_FIELDS(TitleText, DescText, OptionYesText, OptionNoText, YoutubeIcon, WarningIcon, LogoImage, EmojiYes,
                      EmojiNo)
};

}  // namespace VESTRA::UI::IDFAOptin
