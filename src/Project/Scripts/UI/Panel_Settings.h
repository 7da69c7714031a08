#pragma once

#include <string>
#include <vector>

#include "Project/Scripts/Controllers/BasePopup.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine {
class RichText;
class SceneObject;
}  // namespace Engine
namespace Vorn::Analytics {
class Handler_Firebase_Analytics;
}
namespace Vorn::Controllers {
class Controller_Popup;
}

namespace Vorn::UI {

/// One offered language of the settings panel's list. Scene data.
struct LanguageItem {
    /// The language's name as the localisation package knows it ("English").
    std::string id;
    /// The text shown for it ("English", "简体中文").
    std::string displayName;
    /// Shown on the chosen entry only.
    Engine::Handle<Engine::SceneObject> selected;
    /// The entry's text.
    Engine::Handle<Engine::RichText> language;

    VORN_SCENE_FIELDS(id, displayName, selected, language)
};

/// The settings popup of the main menu: the build version and the player's id (copied to the
/// clipboard on request), the vibration and sound switches, the language list, and the contact,
/// privacy and terms pages. A scene object, hidden right after its creation and shown by the
/// menu's settings button; it belongs to no popup pool, so hiding it never queues it for reuse.
/// Main thread only.
class Panel_Settings : public Engine::Clonable<Panel_Settings, Controllers::BasePopup> {
public:
    static constexpr const char* VibrationPrefKey = "vibration_status";
    static constexpr const char* LanguagePrefKey = "currentLanguage";
    static constexpr const char* kChosenColor = "#098b44";
    static constexpr const char* kOtherColor = "#4b4a55";
    static constexpr float kChosenFontSizeMax = 56.0f;
    static constexpr float kOtherFontSizeMax = 50.0f;

    /// The panel of the scene; null before its creation and after it is destroyed.
    static Panel_Settings* Instance() { return _instance.Get(); }

    Panel_Settings();

    void InjectDependencies(Engine::DiContainer& container) override;

    /// "V" + version, "(" + build number + ")" when there is one, ", Dev Build" in a development build.
    static std::string VersionText(const std::string& version, const std::string& buildNumber, bool isDevelopmentBuild);
    /// VersionText of this application.
    static std::string BuildVersion();

    bool IsVibrationEnabled() const { return _vibrationStatus; }
    bool IsSoundEnabled() const { return _soundStatus; }
    /// Shows the sound switch's on or off icon; the sound controller calls it when it starts.
    void SetSoundButtonEnabled(bool isEnabled);

    /// Each opening: the language list closed, the "open_window" event, fresh version and id.
    void Enable();
    /// Shows as popups do, then Enable.
    void Show(bool isAnimation) override;
    /// Hides as popups do; an open language list closes with it.
    void Hide(bool isAnimation) override;

    // controls
    void OnVibrationButtonClick();
    void OnSoundButtonClick();
    void OnClickContactUs();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfService();
    /// Opens or closes the language list.
    void OnClickLanguage();
    /// Picks a language by its id; the choice is on disk when this returns.
    void OnClickLanguageItem(const std::string& language);
    /// The player's id to the clipboard, and the "SET_TEXT_COPY" toast.
    void OnClickCopyUid();
    /// Closes the panel, animated (the close button).
    void OnClickClose() { Hide(true); }

    /// Raised after the player picked a language; the main menu listens while it is shown.
    Engine::Event<>& ChangeLanguageEvent() { return _changeLanguageEvent; }
    bool IsLanguageListOpen() const { return _isClickLanguage; }
    const std::string& ContactUsUrl() const { return _contactUsUrl; }
    const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }
    const std::string& TermsOfServiceUrl() const { return _termsOfServiceUrl; }

    // scene values
    Engine::Handle<Engine::SceneObject> vibrationOn, vibrationOff, soundOn, soundOff;
    Engine::Handle<Engine::RichText> _uid, _version;
    /// The chosen language's name, on the language button and on top of the list.
    Engine::Handle<Engine::RichText> _languageText, _languageText_Select;
    Engine::Handle<Engine::SceneObject> _languagePanel;
    std::vector<LanguageItem> _languageList;

protected:
    /// The creation step: registers the panel, shows its texts and switches, fills the list and
    /// hides it.
    void Awake() override;
    void OnDestroy() override;

private:
    static bool ReadVibrationPref();
    void RefreshTexts();
    void ShowVibration(bool isOn);
    void FillLanguageList();
    void SetLanguageListOpen(bool isOpen);

    static inline Engine::Handle<Panel_Settings> _instance;

    std::string _contactUsUrl;
    std::string _privacyPolicyUrl;
    std::string _termsOfServiceUrl;
    bool _isClickLanguage = false;
    std::string _currentLanguage;
    bool _vibrationStatus = true;
    bool _soundStatus = true;
    Analytics::Handler_Firebase_Analytics* firebaseAnalyticsHandler = nullptr;
    Engine::Event<> _changeLanguageEvent;
    Controllers::Controller_Popup* _controllerPopup = nullptr;

    VORN_SCENE_FIELDS(vibrationOn, vibrationOff, soundOn, soundOff, _uid, _version, _languageText, _languageText_Select,
                      _languagePanel, _languageList)
};

}  // namespace Vorn::UI
