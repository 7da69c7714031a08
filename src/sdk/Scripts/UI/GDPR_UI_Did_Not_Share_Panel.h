#pragma once

#include "sdk/Scripts/UI/GDPR_UI_Question.h"

namespace VESTRA::UI {

/// The last screen before data is not shared: back to the settings, or the answer is given and
/// the support banner stays.
class GDPR_UI_Did_Not_Share_Panel : public Engine::Clonable<GDPR_UI_Did_Not_Share_Panel, GDPR_UI_Question> {
public:
    GDPR_UI_Did_Not_Share_Panel() = default;

    /// Gives the answer (ads consent as set), hides every screen, shows the support banner.
    void OnAcceptClicked();

protected:
    void Start() override;

    VORN_SCENE_FIELDS()
};

}  // namespace VESTRA::UI
