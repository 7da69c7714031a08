#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "sdk/Scripts/Core/Behaviour_VESTRA_Mono.h"
#include "sdk/Scripts/Internal/Utils/TrackingAuthorizationStatus.h"
#include "sdk/Scripts/UI/Constants_IDFA_Optin.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Optin.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace VESTRA::UI::IDFAOptin {

class Banner_IDFA_Optin;
class IDFAOptinPopupType1;
class IDFAOptinPopupType2;
class IDFAOptinPopupType4;
class IDFAOptinPopupType5;
class IDFAOptinPopupType6;
class IDFAOptinPopupType7;
class IDFAOptinPopupType8;
class IDFAOptinPopupType9;
class IDFAOptinPopupType10;
class IDFAOptinPopupType11;
class IDFAOptinPopupType12;
class IDFAOptinPopupType13;
class IDFAOptinPopupType14;
class IDFAOptinPopupType17;
class Popup_IDFA_Optin;

/// The tracking opt-in: a full-screen canvas "Canvas_IDFA_Optin" with the popup views of the
/// test named CurrentTestIdentifier. It decides whether the test's popup may show at a trigger
/// place, counts the showings, opens the view the configuration's popup type names, takes the
/// answers, records the final one, reports impressions and clicks, and at the end tells the SDK
/// root that the tracking flow is complete and removes its canvas. Main thread only.
class UI_IDFA_Optin : public Engine::Clonable<UI_IDFA_Optin, Core::Behaviour_VESTRA_Mono> {
public:
    using Config_Optin = Pkw::Io::GameConfig::Proto::Config::V3::Resources::Config_Optin;
    using OptinText = Pkw::Io::GameConfig::Proto::Config::V3::Resources::OptinText;
    using DataExtra = Pkw::Io::GameConfig::Proto::Config::V3::Resources::DataExtra;
    using DataButton = Pkw::Io::GameConfig::Proto::Config::V3::Resources::DataButton;
    using TrackingAuthorizationStatus = Internal::Utils::TrackingAuthorizationStatus;

    static constexpr const char* ObjectName = "Canvas_IDFA_Optin";
    static constexpr const char* TemplateName = "Prefabs/Canvas_IDFA_Optin";
    /// Stands for the product name in configured texts.
    static constexpr const char* GameNameToken = "$GAME_NAME";

    UI_IDFA_Optin();

    /// The live controller; null before its canvas exists and after the exit sequence.
    static UI_IDFA_Optin* Instance() { return _instance.Get(); }

    std::map<Extras, std::string> ExtrasMap;
    std::map<std::string, Occurence> OccurenceMap;

    // the views, set in the canvas template
    Engine::Handle<IDFAOptinPopupType1> Type1;
    Engine::Handle<IDFAOptinPopupType2> Type2;
    Engine::Handle<IDFAOptinPopupType4> Type4;
    Engine::Handle<IDFAOptinPopupType5> Type5;
    Engine::Handle<IDFAOptinPopupType6> Type6;
    Engine::Handle<IDFAOptinPopupType7> Type7;
    Engine::Handle<IDFAOptinPopupType8> Type8;
    Engine::Handle<IDFAOptinPopupType9> Type9;
    Engine::Handle<IDFAOptinPopupType10> Type10;
    Engine::Handle<IDFAOptinPopupType11> Type11;
    Engine::Handle<IDFAOptinPopupType12> Type12;
    Engine::Handle<IDFAOptinPopupType13> Type13;
    Engine::Handle<IDFAOptinPopupType14> Type14;
    /// The native-dialog driver, made with the controller.
    std::shared_ptr<IDFAOptinPopupType17> Type17;
    Engine::Handle<Banner_IDFA_Optin> Banner;

    bool DarkMode() const { return _darkMode; }
    Engine::Color DarkModePopupBackgroundColor;
    Engine::Color DarkModeTextColor;
    Engine::Color LightModePopupBackgroundColor;
    Engine::Color LightModeTextColor;
    Engine::Color LightModeSeperatorColor;
    Engine::Color DarkModeSeperatorColor;
    Engine::Ease Type3AnimCurve = Engine::Ease::OutQuad;
    std::string CurrentTestIdentifier;
    bool BannerMode = false;

    /// "optin_where" (override "optin_where"); Off, with a warning, when it is no placement.
    static OptinPlace CurrentTestPlace();

    // static triggers
    static bool OnLevelWin(int progress);
    static void OnLevelLose(int progress);
    static bool OnCustomPlace();
    static void EnablePopupStatic(const std::string& testId, OptinPlace where);
    static std::string GetCurrentTestIdentifier();

    // showing
    void EnablePopup(const std::string& testId, OptinPlace where);
    void ShowBanner();
    void ShowFakeOptinNativePopup(int warmupChoice, const std::string& title, const std::string& desc,
                                  const std::string& yesButtonText, const std::string& noButtonText);

    // answers from the views
    void OnClickedYes(bool isDelayedClose);
    void OnClickedNo();
    void OnClickedX();
    void OnClickedMoreInfo() {}
    void OnClickedMoreInfoBack() {}

    // answers of the real dialog
    void OnChoiceToAtt(TrackingAuthorizationStatus status);
    void OnClickedYesToRealPopup();
    void OnClickedNoToRealPopup();
    bool OnCustomChoiceToRealPopup(bool choice);

    // view control
    void DisableAll();
    void SetColorMode(bool isDarkMode);
    bool IsShowing() const { return _isShowing; }
    int WarmupChoice() const { return _warmupChoice; }

    // lookups for the views
    const Config_Optin* GetConfig() const;
    const OptinText* GetText(std::int64_t id) const;
    std::vector<Extras> GetExtras() const;
    bool HasExtra(Extras extra) const;
    const DataExtra* GetExtraData(Extras extra) const;
    /// The configured extras of one kind, sorted by order (stable).
    std::vector<const DataExtra*> GetSteps(Extras kind) const;
    Occurence GetOccurence() const;
    static OptinPlace GetPlace();
    static std::string TranslateText(const std::string& text);
    static Engine::Vector2 GetPopupSize();
    /// The first configured button with that option, or null.
    const DataButton* GetButton(std::int64_t option) const;

    // saved state
    void SetShownAmount(int shown);
    void SetShown();
    void SetOptinShowed();
    bool IsOptinShowed() const;
    void SetOptinResponse(bool allow);
    static bool HasOptinResponse();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int GetShownAmount() const;
    bool IsShownBefore() const;
    const Config_Optin* FindConfig(const std::string& testId) const;
    /// Why the configuration cannot be shown, or none when it can.
    std::optional<std::string> MissingPart(const Config_Optin& config) const;
    void Refuse();
    void CloseCurrentPopup();
    void RefreshViews();
    void AnimateAndOpen(Engine::SceneObject& obj, Engine::CanvasGroup& canvas);
    void SlideOpen(Engine::SceneObject& obj, Engine::RectTransform& transform);
    void ShowAtt(int) {}
    void OnExitingOptin();
    void AnswerRealPopup(bool allow);
    /// The views on the canvas, in the order the controller refreshes them (type 4 left out).
    std::vector<Popup_IDFA_Optin*> RefreshedViews() const;
    /// The view of a popup type, or null.
    Popup_IDFA_Optin* ViewOf(std::int64_t popupType) const;
    /// Sends one of the four events; `tail` follows the common entries.
    void SendEvent(const std::string& type, bool withOption, int option, bool withWarmupChoice,
                   std::optional<float> durationSince) const;

    static inline Engine::Handle<UI_IDFA_Optin> _instance;

    float _warmupImpressionStartSeconds = 0;
    float _optinImpressionStartSeconds = 0;
    bool _darkMode = true;
    bool _isShowing = false;
    int _warmupChoice = -1;
    bool _delayedPopupClose = false;

    VORN_SCENE_FIELDS(Type1, Type2, Type4, Type5, Type6, Type7, Type8, Type9, Type10, Type11, Type12, Type13, Type14,
                      Banner, Type3AnimCurve, CurrentTestIdentifier, BannerMode)
};

}  // namespace VESTRA::UI::IDFAOptin
