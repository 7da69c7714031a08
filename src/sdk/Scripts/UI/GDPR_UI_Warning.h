#pragma once

#include "sdk/Scripts/UI/GDPR_UI_Question.h"

namespace VESTRA::UI {

/// Asks again when ads consent was not given: back to the settings, or on.
class GDPR_UI_Warning : public Engine::Clonable<GDPR_UI_Warning, GDPR_UI_Question> {
public:
    GDPR_UI_Warning() = default;

    /// With ads consent: every screen hidden and consent given; otherwise the last screen.
    void OnAcceptClicked();

protected:
    void Start() override;

    VORN_SCENE_FIELDS()
};

}  // namespace VESTRA::UI
