#pragma once

#include "engine/core/Handle.h"
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

namespace VESTRA::UI {

/// A strip that asks a player who shares no data to reconsider: the privacy button opens the
/// consent settings, the close button hides it.
class GDPR_UI_Support_Banner : public Engine::Clonable<GDPR_UI_Support_Banner, GDPR_UI_Screen> {
public:
    /// Shown when stored texts leave the banner's text empty.
    static constexpr const char* FallbackText = "Support us by allowing data sharing";

    GDPR_UI_Support_Banner() = default;

    // scene values
    Engine::Handle<Engine::RichText> Text;

    void OnPrivacyClicked();
    void OnCloseClicked();

protected:
    void Start() override;

    VORN_SCENE_FIELDS(Text)
};

}  // namespace VESTRA::UI
