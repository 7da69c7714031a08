/*
 * Runs the settings popup: version and user id, vibration and sound switches, web pages and the
 * language list. Awake applies the stored preferences and then hides the panel; each Show goes
 * through Enable, which closes the language list and refreshes the texts. A switch or language
 * choice is applied and stored first, and only then mirrored in the icons and labels. Awake also
 * sets the analytics handler, so it has to run before Enable or a switch uses it.
 */
#include "Project/Scripts/UI/Panel_Settings.h"

#include "Builder/BuildInfo.h"
#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/TipsPopup.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/Localization.h"
#include "engine/outside/Clipboard.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/UrlOpener.h"
#include "engine/ui/RichText.h"
#include "haptics/VibrationManager.h"
#include "haptics/Vibrations.h"

namespace Vorn::UI {

namespace {
// An unset handle is skipped, here and in SetText below, so a layout may leave such an object out.
void SetShown(const Engine::Handle<Engine::SceneObject>& object, bool isShown) {
    if (auto* o = object.Get()) o->SetActive(isShown);
}
void SetText(const Engine::Handle<Engine::RichText>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
}  // namespace

Panel_Settings::Panel_Settings()
    : _contactUsUrl("https://www.facebook.com/vorn.balloon.game"),
      _privacyPolicyUrl("https://vorn.games/privacy-policy"),
      _termsOfServiceUrl("https://vorn.games/terms-of-service") {}

void Panel_Settings::InjectDependencies(Engine::DiContainer& container) {
    // No popup manager of the base: the panel did not come from a pool and must not join one.
    hideParent = container.TryResolve<Engine::Transform>("HideParent");
    // Optional: without a popup controller OnClickCopyUid still copies the id and just leaves out
    // the tip.
    _controllerPopup = container.TryResolve<Controllers::Controller_Popup>();
}

// ---- creation ----

void Panel_Settings::Awake() {
    BasePopup::Awake();
    firebaseAnalyticsHandler = &Analytics::EventLog_Game();
    _instance = this;
    _vibrationStatus = true;
    _soundStatus = true;
    RefreshTexts();
    // The stored switch decides whether the vibration library is started, and the same preference
    // then picks the icon, so the two agree.
    if (ReadVibrationPref()) Telm::Zintor::VibrationManager::Init(this);
    else Telm::Zintor::VibrationManager::Deactivate();
    ShowVibration(ReadVibrationPref());
    // The localisation package comes up in the system's language; the player's earlier choice wins.
    const std::string saved = Engine::Prefs::GetString(LanguagePrefKey, "");
    // A saved name that the table does not know gives a negative index and is not applied; the
    // language in use then stays.
    if (!saved.empty() && Engine::Localization::Table().LanguageIndex(saved) >= 0)
        Engine::Localization::SetCurrentLanguage(saved);
    FillLanguageList();
    Hide(true);
}

void Panel_Settings::OnDestroy() {
    BasePopup::OnDestroy();
    // Cleared only while it still points here: another panel that has set it in its own Awake
    // since then keeps its place.
    if (_instance.Get() == this) _instance = nullptr;
}

// Version "1.2" with build "45" gives "V1.2(45)", or "V1.2(45), Dev Build" for a development
// build. An empty build number drops the brackets as well.
std::string Panel_Settings::VersionText(const std::string& version, const std::string& buildNumber,
                                        bool isDevelopmentBuild) {
    std::string text = "V" + version;
    if (!buildNumber.empty()) text += "(" + buildNumber + ")";
    if (isDevelopmentBuild) text += ", Dev Build";
    return text;
}

std::string Panel_Settings::BuildVersion() {
    const auto facts = Outside::DeviceFacts::Current();
    return VersionText(facts.ApplicationVersion, Builder::BuildInfo::BuildNumber(), facts.DevelopmentBuild);
}

void Panel_Settings::RefreshTexts() {
    SetText(_version, BuildVersion());
    auto* save = Data::Manager_Save::Instance();
    // Without a save manager the label is emptied, not left with its earlier text.
    SetText(_uid, save ? save->UserData().UserId : std::string());
}

// ---- showing ----

void Panel_Settings::Show(bool isAnimation) {
    BasePopup::Show(isAnimation);
    Enable();
}

void Panel_Settings::Enable() {
    SetLanguageListOpen(false);
    firebaseAnalyticsHandler->LogOpenWindow("settings");
    RefreshTexts();
}

void Panel_Settings::Hide(bool isAnimation) {
    BasePopup::Hide(isAnimation);
    // OnClickLanguage is a toggle, so without this test hiding the panel would open a closed list.
    if (_isClickLanguage) OnClickLanguage();
}

// ---- switches ----

bool Panel_Settings::ReadVibrationPref() { return Engine::Prefs::GetInt(VibrationPrefKey, 1) == 1; }

// Changes the icons and the cached flag only; the preference and the vibration library are left to
// the caller.
void Panel_Settings::ShowVibration(bool isOn) {
    SetShown(vibrationOn, isOn);
    SetShown(vibrationOff, !isOn);
    _vibrationStatus = isOn;
}

void Panel_Settings::OnVibrationButtonClick() {
    // The stored preference, not _vibrationStatus, decides the direction. A missing entry reads as
    // 1, so the very first tap stores 0 and turns vibration off.
    const bool wasOn = ReadVibrationPref();
    Engine::Prefs::SetInt(VibrationPrefKey, wasOn ? 0 : 1);
    Engine::Prefs::Save();
    if (wasOn) {
        Telm::Zintor::VibrationManager::Deactivate();
        ShowVibration(false);
        firebaseAnalyticsHandler->LogSettingsEvent("Off_vibration");
    } else {
        // This branch starts with the library deactivated, so Init has to come before the pulse,
        // which the player feels as confirmation.
        Telm::Zintor::VibrationManager::Init(this);
        Telm::Zintor::VibrationManager::Vibrate(Telm::Zintor::Vibrations::Selection);
        ShowVibration(true);
        firebaseAnalyticsHandler->LogSettingsEvent("vibration_on");
    }
}

// Mirrors a given state in the icons and the flag; the sound activity itself is not touched here.
void Panel_Settings::SetSoundButtonEnabled(bool isEnabled) {
    SetShown(soundOn, isEnabled);
    SetShown(soundOff, !isEnabled);
    _soundStatus = isEnabled;
}

void Panel_Settings::OnSoundButtonClick() {
    // Read once, before the change: the new state, the icons and the event name all follow from
    // this value, so asking again further down could turn them round.
    const bool wasOn = Controllers::Controller_Sound::GetSoundActivity();
    if (auto* sound = Controllers::Controller_Sound::Instance()) sound->ToggleMusic(!wasOn);
    else Controllers::Controller_Sound::SetSoundActivity(!wasOn);  // no player in the scene: the flag still counts
    SetSoundButtonEnabled(!wasOn);
    firebaseAnalyticsHandler->LogSettingsEvent(wasOn ? "sound_off" : "sound_on");
}

// ---- pages ----

void Panel_Settings::OnClickContactUs() { Outside::UrlOpener::OpenUrl(_contactUsUrl); }
void Panel_Settings::OnClickPrivacyPolicy() { Outside::UrlOpener::OpenUrl(_privacyPolicyUrl); }
void Panel_Settings::OnClickTermsOfService() { Outside::UrlOpener::OpenUrl(_termsOfServiceUrl); }

void Panel_Settings::OnClickCopyUid() {
    auto* uid = _uid.Get();
    // Takes the text of the label, not the saved id, so the clipboard gets what is on display;
    // with no label it gets an empty string.
    Outside::Clipboard::SetText(uid ? uid->Text() : std::string());
    if (!_controllerPopup) return;
    try {
        _controllerPopup->GetPopup<Controllers::TipsPopup>().SetText("SET_TEXT_COPY", true);
    } catch (const Controllers::PopupTemplateMissing&) {
        // already logged; the id is copied all the same
    }
}

// ---- language ----

void Panel_Settings::SetLanguageListOpen(bool isOpen) {
    // Flag and panel change together here, which lets OnClickLanguage toggle from the flag alone.
    // Showing the panel by another route would make the next tap go the wrong way.
    _isClickLanguage = isOpen;
    SetShown(_languagePanel, isOpen);
}

void Panel_Settings::OnClickLanguage() { SetLanguageListOpen(!_isClickLanguage); }

void Panel_Settings::FillLanguageList() {
    // With no stored choice the language in use counts as chosen. Both labels get the raw id first
    // and the display name once an item matches, so an id missing from the list still shows as
    // text.
    _currentLanguage = Engine::Prefs::GetString(LanguagePrefKey, Engine::Localization::CurrentLanguage());
    SetText(_languageText, _currentLanguage);
    SetText(_languageText_Select, _currentLanguage);
    // Each item is set to one look or the other, not just the chosen one, because a later call
    // also has to take the mark off the previous choice.
    for (auto& item : _languageList) {
        const bool isChosen =
            item.id == Engine::Prefs::GetString(LanguagePrefKey, Engine::Localization::CurrentLanguage());
        SetShown(item.selected, isChosen);
        if (isChosen) {
            SetText(_languageText, item.displayName);
            SetText(_languageText_Select, item.displayName);
        }
        if (auto* label = item.language.Get()) {
            label->SetColor(KQ::Expansion::HexToColor(isChosen ? kChosenColor : kOtherColor));
            label->SetFontSizeMax(isChosen ? kChosenFontSizeMax : kOtherFontSizeMax);
        }
    }
}

void Panel_Settings::OnClickLanguageItem(const std::string& language) {
    Engine::Localization::SetCurrentLanguage(language);
    Engine::Prefs::SetString(LanguagePrefKey, language);
    // A choice lost to a crash would bring the old language back at the next launch.
    Engine::Prefs::Save();
    // Reads the choice back from the preferences, so it has to follow SetString; run earlier, it
    // would mark the old language again.
    FillLanguageList();
    // The list covers the rows under it: once a language is picked it closes, as a dropdown does.
    SetLanguageListOpen(false);
    // Raised last, when the language in use, the stored choice and the list already agree, so a
    // listener may read the new language at once.
    _changeLanguageEvent.Invoke();
}

}  // namespace Vorn::UI
