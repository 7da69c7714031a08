/*
 * Drives the SDK's start-up, its background routines and the messages that reach its root object.
 * Creation sets the log level, prepares the configuration and starts the routines; Init later
 * raises the consent event and starts the online work. From there GameConfigFetched and
 * OnBeforeAdsInit lead to InitAds, either directly or through the consent flow's answer in
 * OnGDPRFlowComplete. While an open backend client still owes its configuration, that chain waits
 * on _configFetched. The review routines share _reviewManager and _reviewInfo: one fetches the
 * information, the other uses it up and starts the next fetch.
 */
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/UI/UI_IDFA_Optin.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/outside/AdMediation.h"
#include "engine/outside/NativeBridge.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Analytics/Parameters_Static_Game_Event.h"
#include "sdk/Scripts/Analytics/Parameters_Static_Network_Event.h"
#include "sdk/Scripts/Components/Initializer_Facebook.h"
#include "sdk/Scripts/Core/Bridge_Game_Record.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Data/Version.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Fetcher_Advertising_Id.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"
#include "sdk/Scripts/Internal/Utils/Parse_Number.h"
#include "sdk/Scripts/Internal/Utils/Utils_Device.h"
#include "sdk/Scripts/Internal/Utils/Utils_Internet_Connection.h"
#include "sdk/Scripts/Internal/Utils/Utils_Network.h"

namespace VESTRA::Core {

namespace {

Log& Logger() { return Log::Instance(); }
Internal::Config_VESTRA_Game& Config() { return Internal::Config_VESTRA_Game::Instance(); }

constexpr double kConnectivityInterval = 1.0;   // real seconds
constexpr double kFrameRateInterval = 8.0;      // real seconds
constexpr double kInternetRetryInterval = 1.0;  // real seconds
constexpr int kMediationModeMoPub = 0;

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

// Hands the advertising id to the main thread, whatever thread the native side answered on.
Engine::Task<> DeliverOnMainThread(std::function<void(const std::string&)> callback, std::string id) {
    // The parameters are taken by value, so they live in the coroutine across the thread switch;
    // references could dangle once the native answer's handler has returned.
    co_await Engine::Tasks::SwitchToMainThread();
    // Calling an empty std::function would throw std::bad_function_call, so a missing callback is
    // skipped.
    if (callback) callback(id);
}

}  // namespace

// creation

void VESTRA::Awake() {
    // Stored before the base registers the object, so code that finds it through Instance()
    // already gets a valid MainThread().
    _mainThread = std::this_thread::get_id();
    // Registration comes before the rest of the SDK is touched: until then Instance() would find
    // no root and create a second object.
    Mono_Auto_Singleton<VESTRA>::Awake();
    GetSceneObject().DontDestroyOnLoad();
    // An object made by Instance() is called "_VESTRA_VESTRA". The rename gives it the name under
    // which native code sends its messages, the same one the receiver below is set for.
    GetSceneObject().SetName(ObjectName);

    // A level saved by the backend client outranks the settings asset.
    if (Engine::Prefs::HasKey(Internal::Utils::Constants::ConfigLogLevel)) {
        Logger().SetLogLevel(Engine::Prefs::GetInt(Internal::Utils::Constants::ConfigLogLevel, 0));
    } else {
        Logger().SetLogLevel(Data::Settings::Instance().LogLevel);
    }
    // Logged after the level is set, so this line already obeys the chosen level.
    Logger().Info(std::string("Initializing VESTRA SDK v") + Data::Version::Number, "Awake");

    // While this is true, InvokeATTFlowCompleted returns at once; it does its work only after
    // something has cleared the flag.
    IsAttFlowCompleted = true;
    Config().Init();
    Components::Initializer_Facebook::Instance()->Init();
    StartRoutine(ConnectivityRoutine());
    StartRoutine(FrameRateRoutine());
    _adsRequested = VESTRAAds::Instance().AdsRequested.Subscribe([this] { AdsRequested(); });
    StartRoutine(GetReviewInfoAndroid());

    // The receiver keeps a handle instead of a plain pointer: a message that arrives after the
    // object is gone finds null and is dropped.
    Outside::NativeBridge::SetMessageReceiver(
        ObjectName, [handle = Engine::Handle<VESTRA>(this)](const std::string& method, const std::string& argument) {
            if (auto* root = handle.Get()) root->OnNativeMessage(method, argument);
        });
}

// Ends the wait for the configuration, whose handler captures this, and removes the message
// receiver, so neither calls into a destroyed object.
void VESTRA::OnDestroy() {
    _configFetched.Reset();
    Outside::NativeBridge::RemoveMessageReceiver(ObjectName);
}

// start-up

void VESTRA::Init() {
    Outside::AdMediation::SetCreativeDebuggerEnabled(kIsDebugBuild);
    Logger().Info("<--", "Init");
    UserConsentAccepted.Invoke();
    // Read once, so both decisions below rest on the same answer even if the connection changes in
    // between.
    const bool online = Internal::Utils::Utils_Internet_Connection::IsConnected();
    if (online) {
        OnConnectedToInternet();
    } else {
        // The consent decision does not wait for this routine. When the connection comes, it
        // fetches the configuration but does not run the consent and ad start again.
        StartRoutine(CheckInternetConnection());
    }
    // The consent state comes with the backend's configuration: with a backend to ask, the
    // decision waits for its answer or its failure, which the fetch's deadline bounds.
    if (online && Config().GrpcClient().IsOpen() && !Config().GameConfigInitialized) {
        // The handler drops its own subscription first, which makes it a one-shot: a later fetch
        // must not run the consent and ad start a second time.
        _configFetched = Config().GameConfigFetched.Subscribe([this] {
            _configFetched.Reset();
            GameConfigFetched();
        });
        return;
    }
    // Reached when offline, when the client has no open channel, or when the configuration is
    // already there; in the remaining case the handler above makes this call.
    GameConfigFetched();
}

// Called by Init when online, otherwise by CheckInternetConnection once a connection appears. The
// client's Init comes first because both requests use its channel, and VESTRA::Init tests IsOpen
// right after this returns.
void VESTRA::OnConnectedToInternet() {
    // Without a backend address the channel stays closed and both calls fail at once: the fetch
    // by its error path, so the game goes on with its defaults.
    Config().GrpcClient().Init();
    Config().Fetch();
    Config().FindMe();
}

void VESTRA::GameConfigFetched() {
    Logger().Info("<--", "GameConfigFetched");
    OnBeforeAdsInit();
}

// Chooses how the ads start. Where IsIos145 is true they start at once, without the consent flow;
// elsewhere OnGDPRFlowComplete starts them when the flow answers.
void VESTRA::OnBeforeAdsInit() {
    Logger().Info("<--", "OnBeforeAdsInit");
    if (!Internal::Utils::Utils_Device::IsIos145()) {
        // A missing id goes into the consent flow as empty text, not as the all-zero id that
        // RequestAdvertisingIdentifier delivers.
        std::string advertisingId = Bridge_Game_Record::Required().AdvertisingIdentifier().value_or("");
        // The answer may come after this object is gone; the handle then gives null and no ads are
        // started.
        Internal::GDPR::Instance().Start(
            advertisingId, [handle = Engine::Handle<VESTRA>(this)](const Internal::Result_Session_Consent& result) {
                if (auto* root = handle.Get()) root->OnGDPRFlowComplete(result);
            });
    } else {
        InitAds(kMediationModeMoPub);
    }
    // Runs as soon as the call above returns and does not wait for the flow's answer, so
    // OnSDKInitComplete is no sign that the ads are ready.
    OnSdkInitComplete();
}

void VESTRA::OnSdkInitComplete() {
    Logger().Info("<--", "OnSdkInitComplete");
    OnSDKInitComplete.Invoke();
}

void VESTRA::OnGDPRFlowComplete(const Internal::Result_Session_Consent& result) {
    Logger().Info(std::string("<-- NeedsConsent: ") + (result.NeedsConsent ? "True" : "False"), "OnGDPRFlowComplete");
    // The ads start with the player's answer: without it they are not personalised.
    Outside::AdMediation::SetHasUserConsent(result.AdsConsent);
    InitAds(kMediationModeMoPub);
}

// The number is cast to the facade's enum without a range check, so callers must pass a valid
// mode; the calls in this file all pass 0.
void VESTRA::InitAds(int mode) {
    Logger().Info("<--", "InitAds");
    // The SDK analytics exists from the ad start at the latest: the ad stack reports to it.
    Analytics::Analytics_VESTRA::Instance();
    // Start-up continues from the ad SDK's readiness callback inside the facade.
    VESTRAAds::Instance().Init(static_cast<VESTRAAds::MediationMode>(mode));
}

// Starts the ads, raises the event, finishes the configuration and reports completion, in this
// order. It does so only while IsAttFlowCompleted is false.
void VESTRA::InvokeATTFlowCompleted() {
    if (IsAttFlowCompleted) return;
    Logger().Info("<-- ATT Status: NOT_DETERMINED", "InvokeATTFlowCompleted");
    InitAds(kMediationModeMoPub);
    // Set before the event is raised, so a handler that calls this method again returns at the
    // first test.
    IsAttFlowCompleted = true;
    OnAttFlowCompleted.Invoke();
    Config().PostInit();
    OnSdkInitComplete();
}

// Raises the same event as Init, without any of Init's start-up steps.
void VESTRA::HandleGdpr() { UserConsentAccepted.Invoke(); }

// routines

Engine::Routine VESTRA::CheckInternetConnection() {
    Logger().Info("Checking internet connection...", "CheckInternetConnection");
    while (true) {
        // The first test runs without a wait, later ones follow at one-second intervals, and the
        // first success ends the routine.
        if (Internal::Utils::Utils_Internet_Connection::IsConnected()) {
            Logger().Info("Connected to the internet!", "CheckInternetConnection");
            OnConnectedToInternet();
            co_return;
        }
        Logger().Warn("Not connected...", "CheckInternetConnection");
        co_await Engine::WaitForSecondsRealtime{kInternetRetryInterval};
    }
}

// Refreshes the static values that network events read. They can lag behind the real state by
// about one second, the pause between two passes.
Engine::Routine VESTRA::ConnectivityRoutine() {
    while (true) {
        Analytics::Parameters_Static_Network_Event::IsConnectedToInternet =
            Internal::Utils::Utils_Internet_Connection::IsConnected();
        Analytics::Parameters_Static_Network_Event::IsConnectedViaWifi =
            Internal::Utils::Utils_Network::IsConnectedViaWifi();
        co_await Engine::WaitForSecondsRealtime{kConnectivityInterval};
    }
}

Engine::Routine VESTRA::FrameRateRoutine() {
    while (true) {
        // This is the length of the single frame on which the routine resumes, not an average over
        // the eight seconds between samples.
        Analytics::Parameters_Static_Game_Event::SampleFrame(Engine::Time::DeltaTime());
        co_await Engine::WaitForSecondsRealtime{kFrameRateInterval};
    }
}

// store review

Engine::Routine VESTRA::GetReviewInfoAndroid() {
    // Runs at creation and again after each successful review launch, each time with a new
    // manager. The launch later uses this same manager together with the information it returned.
    _reviewManager = std::make_shared<Outside::ReviewManager>();
    auto operation = _reviewManager->RequestReviewFlow();
    // Named predicates: one that owns a capture may not be a temporary of the wait.
    auto requested = [operation] { return operation->IsDone(); };
    co_await Engine::WaitUntil{requested};
    if (operation->Error() != Outside::ReviewErrorCode::NoError) {
        // Nothing is stored on failure, so without earlier information StartReview only logs a
        // warning.
        Logger().Error(Outside::ToString(operation->Error()), "GetReviewInfoAndroid");
        co_return;
    }
    _reviewInfo = operation->Result();
}

// Returns at once; how the review went shows only in the log.
void VESTRA::StartReviewCoroutine() { StartRoutine(StartReview()); }

Engine::Routine VESTRA::StartReview() {
    // The information is absent until a fetch has succeeded and after a launch has used it up.
    if (!_reviewInfo || !_reviewManager) {
        Logger().Warn("StartReview - No Review Info", "StartReview");
        co_return;
    }
    auto operation = _reviewManager->LaunchReviewFlow(*_reviewInfo);
    auto launched = [operation] { return operation->IsDone(); };
    co_await Engine::WaitUntil{launched};
    // Dropped whatever the outcome. Success fetches new information below; after a failure none is
    // fetched, so later calls stop at the first test.
    _reviewInfo.reset();
    if (operation->Error() != Outside::ReviewErrorCode::NoError) {
        Logger().Info("StartReview - " + Outside::ToString(operation->Error()), "StartReview");
        co_return;
    }
    StartRoutine(GetReviewInfoAndroid());
}

// ad units and the advertising id

std::string VESTRA::GetAdUnitId(Ads::AdUnitType type) {
    const auto& settings = Data::Settings::Instance();
    switch (type) {
        case Ads::AdUnitType::Banner: return settings.AndroidBannerAdUnitId;
        case Ads::AdUnitType::Interstitial: return settings.AndroidAd_InterstitialUnitId;
        case Ads::AdUnitType::Rewarded: return settings.AndroidRewardedVideoAdUnitId;
        case Ads::AdUnitType::AppOpen: return settings.AndroidAOAdUnitId;
    }
    // Reached only by a value outside the four formats, for example 4 cast to AdUnitType.
    throw std::runtime_error("Invalid Ad Unit");
}

// The callback is copied into the handler because the answer may come after this method has
// returned. An empty id is replaced by the all-zero text, and Forget lets the delivery run without
// anyone awaiting it.
void VESTRA::RequestAdvertisingIdentifier(std::function<void(const std::string&)> callback) {
    Internal::Fetcher_Advertising_Id::RequestAdvertisingId([callback](const std::string& id) {
        DeliverOnMainThread(callback, id.empty() ? ZeroAdvertisingId : id).Forget();
    });
}

// level hooks of the opt-in popups

void VESTRA::OnLevelWin(int level) {
    // The popups hear of a win only when the current test place ranks above Off.
    if (UI::IDFAOptin::UI_IDFA_Optin::CurrentTestPlace() > UI::IDFAOptin::OptinPlace::Off)
        UI::IDFAOptin::UI_IDFA_Optin::OnLevelWin(level);
}

// Applies the same test as OnLevelWin to a lost level.
void VESTRA::OnLevelLose(int level) {
    if (UI::IDFAOptin::UI_IDFA_Optin::CurrentTestPlace() > UI::IDFAOptin::OptinPlace::Off)
        UI::IDFAOptin::UI_IDFA_Optin::OnLevelLose(level);
}

// application lifecycle

void VESTRA::OnApplicationPause(bool paused) {
    Engine::Log::Info("OnApplicationPause 111");
    // Going into the pause needs no work; the rest handles the return to the game.
    if (paused) return;
    Engine::Log::Info("OnApplicationPause 222");
    // Without this test, a return while a rewarded ad is still up would ask for another ad on top
    // of it.
    if (VESTRAAds::Instance().IsRewardedShowing()) {
        Engine::Log::Info("Prevent showing AO ads right after rewarded ad...");
        return;
    }
    TryShowAOAdsAfterBecomingActive();
}

// Serves both the return from a pause and the native "ApplicationDidBecomeActive" message. The
// request goes through the facade's interstitial call, with a callback that does nothing.
void VESTRA::TryShowAOAdsAfterBecomingActive() {
    Engine::Log::Info("Trying to show AO Ad");
    VESTRAAds::Instance().TryShowInterstitial(
        "AfterBecomingActive", [] {}, true, true);
}

void VESTRA::OnApplicationQuit() {
    // The root stays registered: this takes the place of the base's quit handler.
    Config().OnApplicationQuit();
}

// Counterpart of OnAppOpenClosing, which shows the banner hidden here again.
void VESTRA::OnAppOpenShowing() {
    Engine::Log::Info("called OnAppOpenShowing");
    VESTRAAds::Instance().HideBanner();
}

void VESTRA::OnAppOpenClosing() {
    Engine::Log::Info("called OnAppOpenClosing");
    VESTRAAds::Instance().ShowBanner([](float) {});
}

// messages from native code

void VESTRA::OnNativeMessage(const std::string& method, const std::string& argument) {
    // Names must match exactly, including case; one that matches no branch passes through without
    // a log entry.
    if (method == "ApplicationWillTerminate") {
        Logger().Debug("--> applicationWillTerminate", "ApplicationWillTerminate");
    } else if (method == "ApplicationWillEnterForeground") {
        Logger().Debug("--> applicationWillEnterForeground", "ApplicationWillEnterForeground");
        Analytics::Analytics_VESTRA::Instance()->ApplicationWillEnterForeground();
        Engine::Log::Info("ApplicationWillEnterForeground");
    } else if (method == "ApplicationDidEnterBackground") {
        Engine::Log::Info("ApplicationDidEnterBackground");
    } else if (method == "ApplicationDidBecomeActive") {
        if (auto* root = ExistingInstance()) root->OnAppOpenShowing();
        TryShowAOAdsAfterBecomingActive();
    } else if (method == "OnLineItemFilled") {
        Logger().Debug("<-- " + argument, "OnLineItemFilled");
        OnLineItem(argument, true);
    } else if (method == "OnLineItemFailed") {
        OnLineItem(argument, false);
    } else if (method == "OnLineItemExpired") {
        Logger().Debug("<-- " + argument, "OnLineItemExpired");
        try {
            // The event is built from the raw JSON. A JsonError ends in the log below, so a
            // malformed message does not throw back into the receiver.
            Analytics::Event_Ad_Expired expired(argument);
            if (auto* analytics = Analytics::Analytics_VESTRA::Instance()) analytics->LogEvent_Ad_Expired(expired);
        } catch (const Engine::JsonError& e) {
            Engine::Log::Exception(e.what());
        }
    } else if (method == "ATTAuthorizationStatusChanged") {
        std::int32_t status = 0;
        if (!Internal::Utils::TryParseInt32(argument, status))
            Logger().Exception("Unable to parse ATT status", "ATTAuthorizationStatusChanged");
    }
    // "OnAdLoad" has nothing to do.
}

void VESTRA::OnLineItem(const std::string& json, bool success) {
    auto* analytics = Analytics::Analytics_VESTRA::Instance();
    if (!analytics) return;
    // Tested before parsing, so a user in neither sample costs no JSON work; one of the two flags
    // is enough to go on.
    if (!analytics->LineItemSamplingUser && !analytics->StepbackSamplingUser) return;
    try {
        Engine::JsonReadOptions options;
        // A field sent as null is skipped and keeps its default, such as 0 for Stepback.
        options.isNullIgnored = true;
        analytics->LogLineItemEvent(Engine::Json::Deserialize<Data::Event_Stepback_Fill>(json, options), success);
    } catch (const Engine::JsonError& e) {
        Engine::Log::Exception(e.what());
    }
}

}  // namespace VESTRA::Core
