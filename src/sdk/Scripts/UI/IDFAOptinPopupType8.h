#pragma once

#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace VESTRA::UI::IDFAOptin {

/// Popup type 12: title pages; the last yes accepts and the view stays until the real dialog ends.
class IDFAOptinPopupType8 : public Engine::Clonable<IDFAOptinPopupType8, Popup_IDFA_Optin> {
public:
    Engine::Handle<Engine::RichText> TitleText;

    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo() {}

protected:
    void Start() override { Refresh(); }

private:
    void SetTexts(std::int64_t textId);

    bool _multipleMode = false;
    int _multipleIndex = 0;

    VORN_SCENE_FIELDS(TitleText)
};

}  // namespace VESTRA::UI::IDFAOptin
