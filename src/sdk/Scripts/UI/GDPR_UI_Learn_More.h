#pragma once

#include "engine/core/Handle.h"
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

namespace VESTRA::UI {

/// More about how the game uses data, with a way back to the first consent screen.
class GDPR_UI_Learn_More : public Engine::Clonable<GDPR_UI_Learn_More, GDPR_UI_Screen> {
public:
    GDPR_UI_Learn_More() = default;

    // scene values
    Engine::Handle<Engine::RichText> GameTitle, DescText, Row1Text, Row2Text, Row3Text, Desc2Text, AcceptButtonText;

    /// The first consent screen.
    void OnPrivacySettingsClicked();

protected:
    void Start() override;

    VORN_SCENE_FIELDS(GameTitle, DescText, Row1Text, Row2Text, Row3Text, Desc2Text, AcceptButtonText)
};

}  // namespace VESTRA::UI
