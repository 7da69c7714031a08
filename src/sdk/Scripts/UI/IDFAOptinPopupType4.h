#pragma once

#include "engine/core/Vector3.h"
#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 6: an icon-and-title card whose more-info page slides the title and icon up.
class IDFAOptinPopupType4 : public Engine::Clonable<IDFAOptinPopupType4, Popup_IDFA_Optin> {
public:
    Engine::Handle<Engine::CanvasGroup> CanvasGroup;
    Engine::Handle<Engine::Image> GameIconImage;
    Engine::Handle<Engine::RichText> TitleText, DescText, OptionYes, OptionNo;
    Engine::Handle<Engine::Button> XButton;

    static constexpr Engine::Vector3 kIconPos{0, -117, 0};
    static constexpr Engine::Vector3 kTitlePos{0, -422, 0};
    static constexpr Engine::Vector3 kMoreInfoIconPos{0, -20, 0};
    static constexpr Engine::Vector3 kMoreInfoTitlePos{0, -315, 0};

    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo();
    void OnClickedX();

protected:
    /// The controller does not refresh this view: it sets itself up each time it opens.
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    void SetTexts();

    bool _hasTransitioned = false;
    Timer_X_Button _x;
    Engine::Vector3 _initialIconPos = kIconPos;
    Engine::Vector3 _initialTextPos = kTitlePos;

    VORN_SCENE_FIELDS(CanvasGroup, GameIconImage, TitleText, DescText, OptionYes, OptionNo, XButton)
};

}  // namespace VESTRA::UI::IDFAOptin
