#pragma once

#include "engine/ui/Sprite.h"
#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 11: confirmation steps under a video logo; every path ends in an accept, since the
/// system's own dialog follows and holds the real choice.
class IDFAOptinPopupType7 : public Engine::Clonable<IDFAOptinPopupType7, Popup_IDFA_Optin> {
public:
    Engine::Handle<Engine::RichText> TitleText, DescText, OptionYesText, OptionNoText;
    Engine::SpritePtr YoutubeIcon, WarningIcon;
    Engine::Handle<Engine::Image> LogoImage;

    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo();
    void TransitionToMultipleIndex(int index, std::int64_t textId);
    int CurrentIndex() const { return _currentMultipleIndex; }

protected:
    void Start() override { Refresh(); }

private:
    void SetTexts(std::int64_t textId);

    bool _multipleMode = false;
    int _currentMultipleIndex = 0;

    VORN_SCENE_FIELDS(TitleText, DescText, OptionYesText, OptionNoText, YoutubeIcon, WarningIcon, LogoImage)
};

}  // namespace VESTRA::UI::IDFAOptin
