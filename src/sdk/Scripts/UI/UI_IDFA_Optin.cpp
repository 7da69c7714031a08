/*
 * Runs the tracking opt-in from trigger to recorded answer. The canvas start, a level's end or a
 * custom place leads to EnablePopup, which checks configuration, saved answer, placement and
 * occurrence before it counts the showing and opens a view. The views report their clicks back
 * here, and the real dialog's answer reaches AnswerRealPopup, which saves it and calls
 * OnExitingOptin. That call clears the instance and destroys the canvas, so the static triggers do
 * nothing afterwards. Showing counts and the answer live in the preferences, while the
 * configuration is looked up by test id whenever it is needed.
 */
#include "sdk/Scripts/UI/UI_IDFA_Optin.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/IDFAOptin.h"
#include "sdk/Scripts/Internal/Keys_IDFA_Optin.h"
#include "sdk/Scripts/UI/Banner_IDFA_Optin.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType1.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType10.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType11.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType12.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType14.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType17.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType2.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType4.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType5.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType6.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType7.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType8.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType9.h"

namespace VESTRA::UI::IDFAOptin {

namespace {

using Keys = Internal::Keys_IDFA_Optin;
using Analytics::Map_Extra_Params;
using Analytics::Value_Event;

Core::Log& Logger() { return Core::Log::Instance(); }
Internal::Config_VESTRA_Game& Store() { return Internal::Config_VESTRA_Game::Instance(); }
Internal::IDFAOptin& Optin() { return Internal::IDFAOptin::Instance(); }

float Now() { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); }

// Saves at once, so a count or an answer is not left waiting for a later save if the app is closed
// right after the popup.
void SetAndFlush(const std::string& key, int value) {
    Engine::Prefs::SetInt(key, value);
    Engine::Prefs::Save();
}

/// The test id whose "every_time" popup stops once the native driver took an accept.
const std::string& NativeChoiceTestId() { return Data::Settings::Instance().OptinNativeChoiceTestId; }

}  // namespace

UI_IDFA_Optin::UI_IDFA_Optin() : Type17(std::make_shared<IDFAOptinPopupType17>()) {
    // Walks the numbers 0 to kExtrasCount - 1 as enumerators, so Extras must stay contiguous from
    // 0. Lookups use ExtrasMap.at, which throws for a value that was not entered here.
    for (int i = 0; i < kExtrasCount; ++i) {
        const auto extra = static_cast<Extras>(i);
        ExtrasMap[extra] = Constants_IDFA_Optin::TextOf(extra);
    }
    // Each text listed here must be known to OccurenceOf, because its result is dereferenced
    // unchecked. MissingPart turns down a configuration whose occurence is not a key of this map.
    for (const char* text : {"every_time", "once", "every_level_until_5", "every_level_until_3", "even_no"})
        OccurenceMap[text] = *Constants_IDFA_Optin::OccurenceOf(text);
}

void UI_IDFA_Optin::Awake() {
    // Static triggers reach the controller through this handle, so they do nothing until the
    // canvas has woken.
    _instance = this;
    auto& object = GetSceneObject();
    object.SetName(ObjectName);
    object.DontDestroyOnLoad();
    DarkModeTextColor = Engine::Color{1, 1, 1, 1};
    LightModeTextColor = Engine::Color{0, 0, 0, 1};
    LightModePopupBackgroundColor = Engine::Color{215 / 255.0f, 211 / 255.0f, 215 / 255.0f, 1};
    LightModeSeperatorColor = Engine::Color{0, 0, 0, 0.3f};
    DarkModePopupBackgroundColor = Engine::Color{45 / 255.0f, 46 / 255.0f, 47 / 255.0f, 1};
    DarkModeSeperatorColor = Engine::Color{1, 1, 1, 0.3f};
    _warmupChoice = -1;
}

void UI_IDFA_Optin::Start() {
    if (BannerMode) return;
    // Views left active in the template are hidden before a popup may open. In banner mode neither
    // happens, and EnablePopup returns early too.
    DisableAll();
    if (CurrentTestPlace() == OptinPlace::SessionStart) EnablePopup(CurrentTestIdentifier, OptinPlace::SessionStart);
}

void UI_IDFA_Optin::OnDestroy() {
    // Clears the handle only while it still points here, so destroying an old canvas late does not
    // unhook a newer controller that has already woken.
    if (_instance.Get() == this) _instance = nullptr;
}

OptinPlace UI_IDFA_Optin::CurrentTestPlace() {
    const char* key = Internal::Keys_Global_Config::Config_OptinWhere;
    int value = 0;
    try {
        value =
            Store().GetIntValueWithOverride(key, Internal::FirebaseRemoteConfigKeys_Global_Config::Config_OptinWhere);
    } catch (const std::exception&) {
        // A failed read becomes a number and goes through the same range check as a badly
        // configured one.
        value = -1;
    }
    // A value that is no placement must not pick one by accident: the opt-in stays off.
    if (value < static_cast<int>(OptinPlace::Off) || value > static_cast<int>(OptinPlace::SecondLevelInSession)) {
        // The range runs from Off to SecondLevelInSession, so a placement added after the latter
        // would read as Off until the upper bound is moved.
        Logger().Warn("\"optin_where\" does not read as a placement; the opt-in stays Off", "CurrentTestPlace");
        return OptinPlace::Off;
    }
    return static_cast<OptinPlace>(value);
}

// ---- static triggers

bool UI_IDFA_Optin::OnLevelWin(int progress) {
    auto* self = Instance();
    if (!self) return false;
    const OptinPlace place = CurrentTestPlace();
    bool show = false;
    switch (place) {
        case OptinPlace::SessionStart: show = true; break;
        // Level1 fires on a win at progress 2 but on a loss at progress 1 (see OnLevelLose);
        // Level2 uses 3 and 2. Once the test has been shown, any progress passes, and the
        // occurrence rule in EnablePopup decides about repeats.
        case OptinPlace::Level1: show = progress == 2 || self->IsShownBefore(); break;
        case OptinPlace::Level2: show = progress == 3 || self->IsShownBefore(); break;
        case OptinPlace::FirstWin: show = progress == 2; break;
        case OptinPlace::SecondLevelInSession:
            show = Analytics::Analytics_VESTRA::Instance()->SessionCompletedLevelCount == 2;
            break;
        default: break;
    }
    if (!show) return false;
    EnablePopupStatic(self->CurrentTestIdentifier, place);
    // True means that the trigger matched the placement. EnablePopup may still have turned the
    // popup down, for instance because the user already answered.
    return true;
}

void UI_IDFA_Optin::OnLevelLose(int progress) {
    auto* self = Instance();
    if (!self) return;
    const OptinPlace place = CurrentTestPlace();
    bool show = false;
    switch (place) {
        case OptinPlace::SessionStart: show = true; break;
        case OptinPlace::Level1: show = progress == 1 || self->IsShownBefore(); break;
        case OptinPlace::Level2: show = progress == 2 || self->IsShownBefore(); break;
        // FirstWin, SecondLevelInSession and Custom do not react to a lost level.
        default: break;
    }
    if (show) EnablePopupStatic(self->CurrentTestIdentifier, place);
}

bool UI_IDFA_Optin::OnCustomPlace() {
    auto* self = Instance();
    // The saved answer is checked here as well as in EnablePopup. Without this, an answered user
    // would get true back and the refusal would run the exit sequence.
    if (!self || HasOptinResponse() || CurrentTestPlace() != OptinPlace::Custom) return false;
    EnablePopupStatic(self->CurrentTestIdentifier, OptinPlace::Custom);
    return true;
}

void UI_IDFA_Optin::EnablePopupStatic(const std::string& testId, OptinPlace where) {
    if (auto* self = Instance()) self->EnablePopup(testId, where);
}

std::string UI_IDFA_Optin::GetCurrentTestIdentifier() {
    auto* self = Instance();
    return self ? self->CurrentTestIdentifier : std::string();
}

// ---- showing

void UI_IDFA_Optin::Refuse() {
    // Hides what is open and then ends the opt-in for good: OnExitingOptin destroys this canvas,
    // so callers return straight after it.
    if (_isShowing) DisableAll();
    OnExitingOptin();
}

void UI_IDFA_Optin::EnablePopup(const std::string& testId, OptinPlace where) {
    if (BannerMode) return;
    _warmupImpressionStartSeconds = _optinImpressionStartSeconds = 0;
    const auto& data = Optin().Data;
    // The checks that end in Refuse come before the one for a popup already showing, so a failure
    // here also takes down a popup that is open.
    if (!data || data->configs().empty()) {
        Logger().Warn("Invalid data", "EnablePopup");
        return Refuse();
    }
    const Config_Optin* config = FindConfig(testId);
    if (!config) {
        Logger().Warn("Could not find test id " + testId, "EnablePopup");
        return Refuse();
    }
    if (HasOptinResponse()) {
        Logger().Warn("This user already answered the optin", "EnablePopup");
        return Refuse();
    }
    if (const auto missing = MissingPart(*config)) {
        Logger().Warn("Cannot show test " + testId + ": " + *missing, "EnablePopup");
        return Refuse();
    }
    // Only a warning and a return: the exit sequence here would destroy the popup the user is
    // looking at.
    if (_isShowing) {
        Logger().Warn("IDFA Optin is already showing", "EnablePopup");
        return;
    }
    // -1 means no warmup choice yet. Popup type 20 has no warmup, so its optin_impression reports
    // this value.
    _warmupChoice = -1;
    const OptinPlace place = CurrentTestPlace();
    // The two debug places skip the placement match, but the occurrence limits below still apply
    // to them.
    if (where != OptinPlace::DebugPanel && where != OptinPlace::SRDebugger && where != place) {
        Logger().Warn("Cant show popup because " + NameOf(place) + " != " + NameOf(where), "EnablePopup");
        return OnExitingOptin();
    }
    // Read before this showing is counted, so it holds the number of earlier showings.
    const int shown = GetShownAmount();
    const Occurence occurence = GetOccurence();
    Logger().Info("Trying to show warmup/optin: " + testId + ", " + NameOf(where) + ", " + NameOf(occurence),
                  "EnablePopup");
    switch (occurence) {
        case Occurence::EveryTime:
            // Applies to the one test id named in the settings: once a custom choice has been
            // saved for the current test, its popup no longer opens. This return leaves the
            // controller alive, as no exit sequence runs.
            if (testId == NativeChoiceTestId() &&
                Engine::Prefs::HasKey(Keys::CustomChoiceClicked(CurrentTestIdentifier)))
                return;
            break;
        case Occurence::Once:
            if (IsShownBefore()) {
                Logger().Debug("Already showed " + testId + " once. Skipping", "EnablePopup");
                return OnExitingOptin();
            }
            break;
        case Occurence::EveryLevel5:
        case Occurence::EveryLevel3:
            // With the limit of 5, four earlier showings let the fifth through and raise the count
            // to 5; the next call stops here. The controller stays alive in that case, unlike in
            // the Once case.
            if (shown >= (occurence == Occurence::EveryLevel5 ? 5 : 3)) {
                Logger().Debug("Reached the maximum amount of shows for this test " + testId, "EnablePopup");
                return;
            }
            break;
        // No limit of its own: an earlier showing does not stop the popup, but a saved answer
        // already did above.
        case Occurence::EvenNo: break;
    }
    // Counted before any event is sent, since SendEvent reads the saved amount: the first showing
    // reports shown_times 1, not 0.
    SetShownAmount(shown + 1);
    SetShown();
    const std::int64_t popupType = config->popup_type();
    // Type 20 goes straight to the real question, so it has no warmup impression and no warmup
    // start time; it sends optin_impression in the switch below.
    if (popupType != 20) {
        _warmupImpressionStartSeconds = Now();
        SendEvent("warmup_impression", false, 0, false, std::nullopt);
    }
    // Must come before the switch, which activates a view, and before _isShowing is set, because
    // it hides the views and clears that flag.
    DisableAll();
    switch (popupType) {
        case 1: AnimateAndOpen(Type1->GetSceneObject(), *Type1->CanvasGroup); break;
        case 2: AnimateAndOpen(Type2->GetSceneObject(), *Type2->CanvasGroup); break;
        // Popup type numbers are not the member numbers: type 6 opens Type4 and type 10 opens
        // Type6. ViewOf holds the full mapping.
        case 6: AnimateAndOpen(Type4->GetSceneObject(), *Type4->CanvasGroup); break;
        case 10: AnimateAndOpen(Type6->GetSceneObject(), *Type6->CanvasGroup); break;
        case 8: {
            const OptinText* text = GetText(config->data().text_id());
            const DataButton* yes = GetButton(1);
            const DataButton* no = GetButton(0);
            ShowFakeOptinNativePopup(-1, TranslateText(text ? text->title() : ""),
                                     TranslateText(text ? text->native_desc() : ""), yes ? yes->text() : "",
                                     no ? no->text() : "");
            break;
        }
        case 17: Type17->Activate(); break;
        case 20: SendEvent("optin_impression", false, 0, true, std::nullopt); break;
        default:
            // The remaining view types appear at once, without the fade and scale of the four
            // types above.
            if (Popup_IDFA_Optin* view = ViewOf(popupType)) view->GetSceneObject().SetActive(true);
            break;
    }
    Optin().InvokePopupShown();
    // Runs after the view is active, so the opened view starts from its first page with the
    // current configuration's texts.
    RefreshViews();
    _isShowing = true;
}

std::optional<std::string> UI_IDFA_Optin::MissingPart(const Config_Optin& config) const {
    // GetOccurence would read an unknown text as EveryTime; refusing here keeps a misspelt limit
    // from turning into an unlimited popup.
    if (!OccurenceMap.count(config.occurence()))
        return "its occurence \"" + config.occurence() + "\" is not one of the known ones";
    if (!config.has_data()) return "it has no data";
    const std::int64_t type = config.popup_type();
    // Compares the configured type text with the text ExtrasMap holds for the enumerator, so an
    // extra of unknown type counts as absent.
    auto configured = [&](Extras extra) {
        const std::string& text = ExtrasMap.at(extra);
        return std::any_of(config.data().extras().begin(), config.data().extras().end(),
                           [&](const DataExtra& e) { return e.type() == text; });
    };
    auto hasButton = [&](std::int64_t option) {
        return std::any_of(config.data().buttons().begin(), config.data().buttons().end(),
                           [&](const DataButton& b) { return b.option() == option; });
    };
    if ((type == 15 || type == 16) && !configured(Extras::TapCount)) return "the tap meter has no \"tap_count\" extra";
    if (type == 11 && configured(Extras::Multiple) && GetSteps(Extras::Multiple).size() < 2)
        return "its confirmation needs two \"multiple\" steps";
    if (type == 1 && configured(Extras::MultipleSwitch) && config.data().buttons_size() < 4)
        return "\"multiple_switch\" needs four buttons";
    // The emoji extra only matters for popup types 1, 10 and 14. There both answers need a button:
    // option 1 is checked first, then option 0, which type 1 also needs for its YouTube icon.
    const bool emoji = configured(Extras::EmojiButtons) && (type == 1 || type == 10 || type == 14);
    if (emoji && !hasButton(1)) return "\"emoji\" needs a button with option 1";
    if ((emoji || (type == 1 && configured(Extras::YoutubeIcon))) && !hasButton(0))
        return "\"" + ExtrasMap.at(emoji ? Extras::EmojiButtons : Extras::YoutubeIcon) +
               "\" needs a button with option 0";
    return std::nullopt;
}

void UI_IDFA_Optin::ShowBanner() {
    DisableAll();
    if (Banner) Banner->GetSceneObject().SetActive(true);
}

void UI_IDFA_Optin::ShowFakeOptinNativePopup(int warmupChoice, const std::string&, const std::string&,
                                             const std::string&, const std::string&) {
    SetOptinShowed();
    // The choice is swapped only while the event is sent, so that warmup_choice carries the
    // argument; the earlier value returns afterwards. The four texts are not used here.
    const int kept = _warmupChoice;
    _warmupChoice = warmupChoice;
    SendEvent("optin_impression", false, 0, true, std::nullopt);
    _warmupChoice = kept;
}

// ---- answers

void UI_IDFA_Optin::OnClickedYes(bool isDelayedClose) {
    _warmupChoice = 1;
    // Sent before the start time is cleared, because the duration is measured from it. The next
    // lines then start the clock for the real dialog's own duration.
    SendEvent("warmup_click", true, 1, false, _warmupImpressionStartSeconds);
    _warmupImpressionStartSeconds = 0;
    _optinImpressionStartSeconds = Now();
    // With a delayed close the view stays open behind the real dialog, and AnswerRealPopup closes
    // it once the answer is in.
    _delayedPopupClose = isDelayedClose;
    if (!isDelayedClose) CloseCurrentPopup();
}

void UI_IDFA_Optin::OnClickedNo() {
    CloseCurrentPopup();
    Optin().InvokePopupClosed();
    SendEvent("warmup_click", true, 0, false, _warmupImpressionStartSeconds);
    _warmupImpressionStartSeconds = 0;
    _optinImpressionStartSeconds = Now();
    // The warmup_click event does not carry this field; the 0 is kept for the later optin_click,
    // which does.
    _warmupChoice = 0;
}

void UI_IDFA_Optin::OnClickedX() {
    CloseCurrentPopup();
    Optin().InvokePopupClosed();
}

void UI_IDFA_Optin::OnChoiceToAtt(TrackingAuthorizationStatus status) {
    // Any status other than AUTHORIZED counts as a no, and so is saved as a refusal.
    if (status == TrackingAuthorizationStatus::AUTHORIZED) OnClickedYesToRealPopup();
    else OnClickedNoToRealPopup();
}

void UI_IDFA_Optin::OnClickedYesToRealPopup() { AnswerRealPopup(true); }
void UI_IDFA_Optin::OnClickedNoToRealPopup() { AnswerRealPopup(false); }

void UI_IDFA_Optin::AnswerRealPopup(bool allow) {
    // When the type 17 driver takes the choice for itself, nothing is saved or reported here and
    // the opt-in stays open.
    if (OnCustomChoiceToRealPopup(allow)) return;
    if (_delayedPopupClose) {
        CloseCurrentPopup();
        _delayedPopupClose = false;
    }
    _isShowing = false;
    Optin().InvokePopupClosed();
    Logger().Debug(allow ? "Clicked yes to real popup" : "Clicked no to real popup",
                   allow ? "OnClickedYesToRealPopup" : "OnClickedNoToRealPopup");
    // Saved before the event and the exit, so later EnablePopup calls find the answer. A refusal
    // counts as an answer as well.
    SetOptinResponse(allow);
    SendEvent("optin_click", true, allow ? 1 : 0, true, _optinImpressionStartSeconds);
    _warmupImpressionStartSeconds = _optinImpressionStartSeconds = 0;
    OnExitingOptin();
}

bool UI_IDFA_Optin::OnCustomChoiceToRealPopup(bool choice) {
    const Config_Optin* config = GetConfig();
    if (!config) {
        Logger().Warn("Could not find test id " + CurrentTestIdentifier, "OnCustomChoiceToRealPopup");
        // With the configuration gone the views are hidden, but false lets AnswerRealPopup go on
        // and still record the answer.
        if (_isShowing) DisableAll();
        return false;
    }
    return config->popup_type() == 17 && Type17->OnChoice(choice);
}

void UI_IDFA_Optin::OnExitingOptin() {
    // The root is told first, while Instance() still returns this controller. The handle is then
    // cleared before the destroy, so static triggers stop finding a controller that is going away.
    if (auto* root = Core::VESTRA::Instance()) root->InvokeATTFlowCompleted();
    _instance = nullptr;
    Engine::Destroy(&GetSceneObject());
}

// ---- view control

void UI_IDFA_Optin::CloseCurrentPopup() {
    // Hides the view but leaves _isShowing set, so EnablePopup turns down another popup until
    // AnswerRealPopup or DisableAll clears the flag. Types without a view, such as 8, 17 and 20,
    // only get the log line.
    const Config_Optin* config = GetConfig();
    const std::int64_t type = config ? config->popup_type() : 0;
    Engine::Log::Info("Closing popup " + std::to_string(type));
    if (Popup_IDFA_Optin* view = ViewOf(type)) view->GetSceneObject().SetActive(false);
}

Popup_IDFA_Optin* UI_IDFA_Optin::ViewOf(std::int64_t popupType) const {
    switch (popupType) {
        case 1: return Type1.Get();
        case 2: return Type2.Get();
        case 6: return Type4.Get();
        case 9: return Type5.Get();
        case 10: return Type6.Get();
        case 11: return Type7.Get();
        case 12: return Type8.Get();
        case 13: return Type9.Get();
        case 14: return Type10.Get();
        case 15: return Type11.Get();
        case 16: return Type12.Get();
        case 18: return Type13.Get();
        case 19: return Type14.Get();
        // Type 17 is a driver rather than a canvas view, so it is handled apart wherever views are
        // opened, closed or refreshed.
        default: return nullptr;
    }
}

std::vector<Popup_IDFA_Optin*> UI_IDFA_Optin::RefreshedViews() const {
    return {Type1.Get(), Type2.Get(),  Type5.Get(),  Type6.Get(),  Type7.Get(),  Type8.Get(),
            Type9.Get(), Type10.Get(), Type11.Get(), Type12.Get(), Type13.Get(), Type14.Get()};
}

void UI_IDFA_Optin::DisableAll() {
    // These are popup types, not member numbers, and must match the cases of ViewOf: a type
    // missing here would stay visible under the next popup.
    for (std::int64_t type : {1, 2, 6, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19})
        if (Popup_IDFA_Optin* view = ViewOf(type)) view->GetSceneObject().SetActive(false);
    if (Banner) Banner->GetSceneObject().SetActive(false);
    _isShowing = false;
}

void UI_IDFA_Optin::RefreshViews() {
    // A view not set in the template is null and skipped. Type17 needs no check, since the
    // constructor makes it.
    for (Popup_IDFA_Optin* view : RefreshedViews())
        if (view) view->Refresh();
    Type17->Refresh();
}

void UI_IDFA_Optin::SetColorMode(bool isDarkMode) {
    _darkMode = isDarkMode;
    // Refresh takes each view back to its first page, so changing the colours while a popup is
    // open also resets its progress.
    RefreshViews();
}

void UI_IDFA_Optin::AnimateAndOpen(Engine::SceneObject& obj, Engine::CanvasGroup& canvas) {
    obj.SetActive(true);
    // Start values are set before the tweens run; Join then plays the fade alongside the scaling,
    // so both end after 0.25 s.
    canvas.SetAlpha(0);
    obj.GetTransform().SetLocalScale({1.15f, 1.15f, 1.15f});
    Engine::Tweens::NewSequence()
        ->Append(Engine::Tweens::Scale(obj.GetTransform(), 1.0f, 0.25f))
        ->Join(Engine::Tweens::Fade(canvas, 1.0f, 0.25f));
}

void UI_IDFA_Optin::SlideOpen(Engine::SceneObject& obj, Engine::RectTransform& transform) {
    obj.SetActive(true);
    transform.SetAnchoredPosition3D({0, -1000, 0});
    Engine::Tweens::AnchorPos3D(transform, {0, 0, 0}, 0.4f)->SetEase(Type3AnimCurve);
}

// ---- lookups

const UI_IDFA_Optin::Config_Optin* UI_IDFA_Optin::FindConfig(const std::string& testId) const {
    const auto& data = Optin().Data;
    if (!data) return nullptr;
    // The first configuration with that identifier wins. The pointer refers into the shared data,
    // so it must not be kept beyond a change of that data.
    for (const auto& config : data->configs())
        if (config.identifier() == testId) return &config;
    return nullptr;
}

const UI_IDFA_Optin::Config_Optin* UI_IDFA_Optin::GetConfig() const { return FindConfig(CurrentTestIdentifier); }

const UI_IDFA_Optin::OptinText* UI_IDFA_Optin::GetText(std::int64_t id) const {
    const auto& data = Optin().Data;
    if (!data) return nullptr;
    for (const auto& text : data->texts())
        if (text.id() == id) return &text;
    return nullptr;
}

std::vector<Extras> UI_IDFA_Optin::GetExtras() const {
    std::vector<Extras> extras;
    const Config_Optin* config = GetConfig();
    // Without the test's text no extras are reported, so HasExtra is false for all of them.
    // GetExtraData and GetSteps do not make this check.
    if (!config || !GetText(config->data().text_id())) return extras;
    for (const auto& extra : config->data().extras())
        for (const auto& [value, text] : ExtrasMap)
            if (text == extra.type()) extras.push_back(value);
    return extras;
}

bool UI_IDFA_Optin::HasExtra(Extras extra) const {
    const auto extras = GetExtras();
    return std::find(extras.begin(), extras.end(), extra) != extras.end();
}

const UI_IDFA_Optin::DataExtra* UI_IDFA_Optin::GetExtraData(Extras extra) const {
    const Config_Optin* config = GetConfig();
    if (!config) return nullptr;
    const std::string& text = ExtrasMap.at(extra);
    for (const auto& e : config->data().extras())
        if (e.type() == text) return &e;
    return nullptr;
}

std::vector<const UI_IDFA_Optin::DataExtra*> UI_IDFA_Optin::GetSteps(Extras kind) const {
    std::vector<const DataExtra*> steps;
    const Config_Optin* config = GetConfig();
    if (!config) return steps;
    const std::string& text = ExtrasMap.at(kind);
    for (const auto& e : config->data().extras())
        if (e.type() == text) steps.push_back(&e);
    // Extras with equal order keep their configured sequence: orders 2, 1, 1 give the two 1s as
    // configured, then the 2.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const DataExtra* a, const DataExtra* b) { return a->order() < b->order(); });
    return steps;
}

const UI_IDFA_Optin::DataButton* UI_IDFA_Optin::GetButton(std::int64_t option) const {
    const Config_Optin* config = GetConfig();
    if (!config) return nullptr;
    for (const auto& button : config->data().buttons())
        if (button.option() == option) return &button;
    return nullptr;
}

Occurence UI_IDFA_Optin::GetOccurence() const {
    const Config_Optin* config = GetConfig();
    const auto it = config ? OccurenceMap.find(config->occurence()) : OccurenceMap.end();
    // Falls back to EveryTime for a missing configuration or an unknown text.
    return it == OccurenceMap.end() ? Occurence::EveryTime : it->second;
}

OptinPlace UI_IDFA_Optin::GetPlace() { return Instance() ? CurrentTestPlace() : OptinPlace::Off; }

std::string UI_IDFA_Optin::TranslateText(const std::string& text) {
    const std::string name = "\"" + Outside::DeviceFacts::Current().ProductName + "\"";
    const std::string token = GameNameToken;
    std::string out;
    std::size_t from = 0;
    // Continues after the replaced token, so a product name containing the token is not expanded
    // again. With the name Foo, "Play $GAME_NAME now" has its token at 5, resumes at 15 and
    // becomes: Play "Foo" now.
    for (std::size_t at; (at = text.find(token, from)) != std::string::npos; from = at + token.size())
        out += text.substr(from, at - from) + name;
    return out + text.substr(from);
}

Engine::Vector2 UI_IDFA_Optin::GetPopupSize() {
    // Both sides are cast before dividing, as whole numbers would give 0 in portrait. A 1080 x
    // 1920 screen gives 0.5625 / 0.46182266, about 1.218, and so a size of about 989 x 1035.
    const float r =
        (static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height())) / 0.46182266f;
    return {812 * r, 850 * r};
}

// ---- saved state

int UI_IDFA_Optin::GetShownAmount() const { return Engine::Prefs::GetInt(Keys::ShownAmount(CurrentTestIdentifier), 0); }
bool UI_IDFA_Optin::IsShownBefore() const { return Engine::Prefs::GetInt(Keys::Shown(CurrentTestIdentifier), 0) == 1; }
void UI_IDFA_Optin::SetShownAmount(int shown) { SetAndFlush(Keys::ShownAmount(CurrentTestIdentifier), shown); }
void UI_IDFA_Optin::SetShown() { SetAndFlush(Keys::Shown(CurrentTestIdentifier), 1); }
void UI_IDFA_Optin::SetOptinShowed() { SetAndFlush(Keys::OptinShown(CurrentTestIdentifier), 1); }
bool UI_IDFA_Optin::IsOptinShowed() const {
    return Engine::Prefs::GetInt(Keys::OptinShown(CurrentTestIdentifier), 0) == 1;
}
void UI_IDFA_Optin::SetOptinResponse(bool allow) { SetAndFlush(Keys::Response, allow ? 1 : 0); }
// Tests that the key exists, not its value, because a saved refusal is 0 and must count as an
// answer too.
bool UI_IDFA_Optin::HasOptinResponse() { return Engine::Prefs::HasKey(Keys::Response); }

// ---- events

void UI_IDFA_Optin::SendEvent(const std::string& type, bool withOption, int option, bool withWarmupChoice,
                              std::optional<float> durationSince) const {
    auto* record = Core::Bridge_Game_Record::Current();
    // Without a game record is_lat is 0, and progress below is 0 as well.
    const bool isLat = record && record->AdvertisingIdentifier() == std::string(Core::VESTRA::ZeroAdvertisingId);
    Map_Extra_Params params{
        {"test_id", Value_Event(CurrentTestIdentifier)},
        {"existing_test_id", Value_Event(Store().GetStringValueWithOverride(
                                 Internal::Keys_Global_Config::Config_OptinIDExisting,
                                 Internal::FirebaseRemoteConfigKeys_Global_Config::Config_OptinIDExisting))},
        {"original_test_id", Value_Event(Store().GetStringValueWithOverride(
                                 Internal::Keys_Global_Config::Config_OptinID,
                                 Internal::FirebaseRemoteConfigKeys_Global_Config::Config_OptinID))},
        {"shown_at", Value_Event(NameOf(CurrentTestPlace()))},
    };
    if (withOption) params.emplace_back("option", Value_Event(option));
    params.emplace_back("is_lat", Value_Event(isLat ? 1 : 0));
    params.emplace_back("shown_times", Value_Event(GetShownAmount()));
    if (withWarmupChoice) params.emplace_back("warmup_choice", Value_Event(_warmupChoice));
    params.emplace_back("progress", Value_Event(record ? record->SuccessfulLevels() : 0));
    // Seconds since the given start: a start at 12.5 and a click at 15.0 report 2.5. Impressions
    // pass no start and so have no duration entry.
    if (durationSince) params.emplace_back("duration", Value_Event(Now() - *durationSince));
    // Without an analytics instance the event is dropped, not queued.
    if (auto* analytics = Analytics::Analytics_VESTRA::Instance())
        analytics->LogParams_Generic_Event_With(type, params);
}

}  // namespace VESTRA::UI::IDFAOptin
