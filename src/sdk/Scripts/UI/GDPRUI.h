#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "sdk/Scripts/Core/Mono_Auto_Singleton.h"

namespace Engine {
class Canvas;
}

namespace VESTRA::UI {

class GDPR_UI_Initial;
class GDPR_UI_Warning;
class GDPR_UI_Support_Banner;
class GDPR_UI_Did_Not_Share_Panel;
class GDPR_UI_Settings_Panel;
class On_UI_Settings_Panel_GDPR;
class GDPR_UI_Delete;

/// The consent canvas, made from the template "Prefabs/GDPRCanvas" before the first scene and kept
/// for the whole process, over every other canvas. It shows one consent screen at a time; the
/// support banner comes and goes on its own.
class GDPRUI : public Engine::Clonable<GDPRUI, Core::Mono_Auto_Singleton<GDPRUI>> {
public:
    static constexpr const char* TemplateName = "Prefabs/GDPRCanvas";

    GDPRUI() = default;

    // scene values
    Engine::Handle<GDPR_UI_Initial> InitialScreen;
    Engine::Handle<GDPR_UI_Warning> WarningScreen;
    Engine::Handle<GDPR_UI_Support_Banner> SupportBanner;
    Engine::Handle<GDPR_UI_Did_Not_Share_Panel> LastScreen;
    Engine::Handle<GDPR_UI_Settings_Panel> Panel_SettingsOff;
    Engine::Handle<On_UI_Settings_Panel_GDPR> Panel_SettingsOn;
    Engine::Handle<GDPR_UI_Delete> DeletePanel;

    /// Hides every screen but the support banner.
    void DeactivateAllScreens();
    void ActivateInitialScreen();
    void ActivateWarningScreen(bool adConsent, bool analyticConsent, bool isForFirstConsent);
    void ActivateLastScreen(bool adConsent, bool analyticConsent);
    /// The panel for consent given when the flow's outcome has ads consent, else the other one.
    void ActivatePanel_Settings();
    void ActivateDeleteScreen();
    /// Shows the banner, leaving the screens as they are.
    void ActivateSupportBanner();
    // These screens are not held by the canvas: each only hides every screen.
    void ActivateLearnMoreScreen() { DeactivateAllScreens(); }
    void ActivateConsentScreen() { DeactivateAllScreens(); }
    void ActivatePartnersPanel() { DeactivateAllScreens(); }
    void ActivateAccessModifyScreen() { DeactivateAllScreens(); }
    void ActivateFirstConsentScreen() { ActivateInitialScreen(); }
    void ActivatePopup() {}
    void ShowPopup() {}

    /// One of the screens is up (the banner does not count).
    bool IsAnyScreenActive() const;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Canvas> _canvas;

    VORN_SCENE_FIELDS(InitialScreen, WarningScreen, SupportBanner, LastScreen, Panel_SettingsOff, Panel_SettingsOn,
                      DeletePanel)
};

}  // namespace VESTRA::UI
