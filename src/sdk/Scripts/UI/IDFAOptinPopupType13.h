#pragma once

#include <array>

#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup types 18 and 19: a yes-or-no dialog under one of three top pictures, with a more-info
/// page. The accept keeps the view up until the real dialog is answered.
class Dialog_Icon_IDFA_Optin : public Engine::Clonable<Dialog_Icon_IDFA_Optin, Popup_IDFA_Optin> {
public:
    // Clonable so that a copy of a dialog takes the fields of every base.
    Dialog_Icon_IDFA_Optin() = default;

    Engine::Handle<Engine::RichText> TitleText, DescText, OptionNoText, OptionYesText;
    Engine::Handle<Engine::RectTransform> OptionYesButton, OptionNoButton;

    void Refresh() override;
    void OnClickedYes();
    void OnClickedNo();

protected:
    /// The default, warning and games pictures, in that order.
    virtual std::array<Engine::RectTransform*, 3> Pictures() const { return {}; }

private:
    bool _moreInfoTransitioned = false;

    VORN_SCENE_FIELDS(TitleText, DescText, OptionNoText, OptionYesText, OptionYesButton, OptionNoButton)
};

/// Popup type 18: the cat, the warning or the games icon.
class IDFAOptinPopupType13 : public Engine::Clonable<IDFAOptinPopupType13, Dialog_Icon_IDFA_Optin> {
public:
    Engine::Handle<Engine::RectTransform> CatIcon, WarningIcon, GamesIcon;

protected:
    std::array<Engine::RectTransform*, 3> Pictures() const override {
        return {CatIcon.Get(), WarningIcon.Get(), GamesIcon.Get()};
    }

    VORN_SCENE_FIELDS(CatIcon, WarningIcon, GamesIcon)
};

}  // namespace VESTRA::UI::IDFAOptin
