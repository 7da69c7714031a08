#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/outside/ReviewManager.h"
#include "sdk/Scripts/Core/Buffer_VESTRA_Command.h"
#include "sdk/Scripts/Core/Mono_Auto_Singleton.h"
#include "sdk/Scripts/Internal/Result_Session_Consent.h"

namespace VESTRA::Ads {
/// The SDK's ad formats.
enum class AdUnitType : int { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3 };
}  // namespace VESTRA::Ads

namespace VESTRA::Core {

/// The SDK's root scene object "VESTRA": created from the template "Prefabs/VESTRA" before the
/// first scene, kept for the whole process. It starts the SDK (log level, settings store, social
/// SDK, connectivity and frame-rate sampling, store-review information), answers the game's start
/// call with the consent event, runs the online work and the consent decision, and receives the
/// engine's lifecycle callbacks and the messages native code sends to "VESTRA" by name.
class VESTRA : public Engine::Clonable<VESTRA, Mono_Auto_Singleton<VESTRA>> {
public:
    static constexpr const char* ObjectName = "VESTRA";
    static constexpr const char* TemplateName = "Prefabs/VESTRA";
    /// The text of the all-zero advertising id.
    static constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    VESTRA() = default;

    // for the game
    /// Raised by Init, before anything online starts; a handler added after Init is never called.
    Engine::Event<> UserConsentAccepted;
    /// While true the interstitial gate shows nothing. The game sets it per challenge level.
    static inline bool IsIgnoreTemporary = false;
    /// The game's single start call, after it subscribed to UserConsentAccepted.
    void Init();
    /// Launches the store's in-app review with the information fetched earlier.
    void StartReviewCoroutine();

    // for the SDK
    bool IsAttFlowCompleted = false;
    Engine::Event<> OnAttFlowCompleted;
    Engine::Event<> OnSDKInitComplete;
    /// Set by the backend client's country lookup; read by nothing.
    std::string UserCountryCode;
    /// The thread that created the root object.
    std::thread::id MainThread() const { return _mainThread; }

    void OnGDPRFlowComplete(const Internal::Result_Session_Consent& result);
    /// `mode` is the ad facade's mediation mode (MoPub 0, Admob 1).
    void InitAds(int mode);
    void InvokeATTFlowCompleted();
    void OnAppOpenShowing();
    void OnAppOpenClosing();
    /// The settings asset's Android ad-unit id of that format. Throws std::runtime_error
    /// "Invalid Ad Unit" for a value that is no format.
    static std::string GetAdUnitId(Ads::AdUnitType type);
    /// The advertising id, handed to `callback` on the main thread; the all-zero id when the
    /// device has none. A failing native request throws to the caller.
    void RequestAdvertisingIdentifier(std::function<void(const std::string&)> callback);
    /// The ad commands the ad facade recorded.
    Buffer_VESTRA_Command& GetCommandBuffer() { return _cmdBuffer; }
    /// Always MoPub (0).
    int GetMediationMode() const { return 0; }
    /// The handler of the ad facade's AdsRequested; it does nothing.
    void AdsRequested() {}
    void HandleGdpr();
    void ShowRateUs(bool) {}
    void TriggerOnPause() {}
    void OnLevelWin(int level);
    void OnLevelLose(int level);

    /// A message native code sent to "VESTRA" by name; unknown names are ignored.
    void OnNativeMessage(const std::string& method, const std::string& argument);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnConnectedToInternet();
    void GameConfigFetched();
    void OnBeforeAdsInit();
    void OnSdkInitComplete();
    void TryShowAOAdsAfterBecomingActive();
    /// A native line-item fill or failure; read and reported only for a sampled user.
    void OnLineItem(const std::string& json, bool success);

    // routines
    Engine::Routine CheckInternetConnection();
    Engine::Routine ConnectivityRoutine();
    Engine::Routine FrameRateRoutine();
    Engine::Routine GetReviewInfoAndroid();
    Engine::Routine StartReview();

    Buffer_VESTRA_Command _cmdBuffer;
    Engine::Subscription _adsRequested;
    /// While the consent decision waits for the backend's configuration.
    Engine::Subscription _configFetched;
    std::thread::id _mainThread;
    std::shared_ptr<Outside::ReviewManager> _reviewManager;
    std::optional<Outside::ReviewInfo> _reviewInfo;
    static inline const char* _environment = "production";

    VORN_SCENE_FIELDS(IsAttFlowCompleted)
};

}  // namespace VESTRA::Core
