#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/json/Json.h"
#include "engine/outside/Cancellation.h"
#include "engine/outside/CircuitBreaker.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Core/Singleton_Auto.h"
#include "sdk/Scripts/Data/Config_Stepback.h"
#include "sdk/Scripts/Internal/Client_Game_Config_GRPC.h"
#include "sdk/Scripts/Internal/Keys_Global_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Gdpr.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Optin.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Resources/Reflection_Morvek.h"

namespace VESTRA::Internal {

/// The SDK's settings: text values by key. A read looks in the last backend configuration, then in
/// the built-in defaults, and otherwise warns and gives the empty text. Typed reads never throw:
/// numbers give -1 and flags false when the text is empty or does not parse. Reads with override
/// ask the remote-configuration service first. The store also drives the game-configuration
/// backend client: it sends the configuration request and applies the reply, looks up the
/// country, converts currencies, reports consent and post-init, and asks for the conversion value.
/// Main thread only.
class Config_VESTRA_Game : public Core::Singleton_Auto<Config_VESTRA_Game> {
public:
    using Keys_Global_Config = Internal::Keys_Global_Config;
    using FirebaseRemoteConfigKeys_Global_Config = Internal::FirebaseRemoteConfigKeys_Global_Config;
    using Config = Client_Game_Config_GRPC::Config;
    using Optin = Pkw::Io::GameConfig::Proto::Config::V3::Resources::Optin;
    using Threshold = Pkw::Io::GameConfig::Proto::Config::V6::Resources::Threshold;
    using Response_Consent = Pkw::Io::GameConfig::Proto::Config::V3::Resources::Response_Consent;

    /// The post-init retry's pause before each new attempt, on the stand-ins' clock.
    static constexpr double kPostInitRetryPauseSeconds = 3.0;

    /// Raised once per backend configuration reply (or failure) after it has been applied.
    Engine::Event<> GameConfigFetched;
    /// False until a backend configuration or its failure has been applied.
    bool GameConfigInitialized = false;
    /// The consent state of the last backend configuration; absent until one carries it.
    std::optional<Response_Consent> CachedGDPRResponse_Consent;
    /// The stepback ad-floor configuration of the last reply; the default one until then.
    Data::Config_Stepback CachedConfig_Stepback = GetDefaultConfig_Stepback();
    /// The first-day revenue thresholds of the last reply; absent until one arrives.
    std::optional<std::vector<Threshold>> CachedMorvekThresholds;
    /// The opt-in popups; a failed fetch leaves one default popup and one default text here.
    std::optional<Optin> CachedConfig_Optin;

    // start
    /// Called once by the SDK root when it is created, before any read. Starts from empty maps,
    /// adds the defaults, and makes the cancellation source and the circuit breaker of the SDK's
    /// backend work.
    void Init();
    /// At quit: the client's channel stays open; the cancellation source is cancelled, which ends
    /// any retry loop.
    void OnApplicationQuit();
    /// Cancelled on quit.
    Outside::CancellationToken CancellationToken() const;
    /// Guards the backend retry loop; absent before Init.
    Outside::CircuitBreaker* CircuitBreaker() const { return _circuitBreaker.get(); }
    /// Adds the built-in defaults. Throws std::logic_error naming the key when one is present already.
    void AddDefaults();

    // reads
    std::string GetValue(std::string_view key);
    std::string GetStringValue(std::string_view key) { return GetValue(key); }
    std::int32_t GetIntValue(std::string_view key);
    bool GetBoolValue(std::string_view key);
    double GetDoubleValue(std::string_view key);
    float GetFloatValue(std::string_view key);
    /// The value read from JSON into T; T's default when the text is empty or is not a T.
    template <class T>
    T GetJsonObject(std::string_view key) {
        std::string text = GetValue(key);
        if (text.empty()) return T{};
        try {
            return Engine::Json::Deserialize<T>(text);
        } catch (const std::exception& e) {
            Core::Log::Instance().Exception(e, "GetJsonObject");
            return T{};
        }
    }

    // reads with a remote-configuration override
    /// True when the remote-configuration service holds a non-empty text under the override key.
    bool HasOverride(std::string_view overrideKey);
    /// The override's number when there is one (a non-number there throws std::invalid_argument,
    /// which reaches the caller), else GetIntValue(key).
    std::int32_t GetIntValueWithOverride(std::string_view key, std::string_view overrideKey);
    std::string GetStringValueWithOverride(std::string_view key, std::string_view overrideKey);
    /// True when the override "sb" reads as a number other than -1.
    bool HasStepbackRemoteConfigOverride();

    /// The key/value pairs of the last backend configuration (empty until one arrives).
    std::map<std::string, std::string>& GetRemoteData();

    // the backend
    Client_Game_Config_GRPC& GrpcClient() { return _grpcClient; }
    /// Works out the stepback configuration id and the sampling eligibility, then sends the
    /// configuration request. Called when the device is online.
    void Fetch();
    /// Builds the configuration request from the device facts, asks the SDK root for the
    /// advertising id and sends the request once it is known.
    void TryRequest_Get_Config(std::int64_t stepbackConfigId, bool eligibleForSampling);
    /// Applies a reply, in order: remote values, debug lines, thresholds, log level, debug console,
    /// stepback configuration, remote-config check, consent; then raises GameConfigFetched once.
    void OnGetGameConfigSuccess(const Config& config);
    /// A failed or timed-out request: default opt-in popups, then GameConfigFetched.
    void OnGetGameConfigError();
    static Data::Config_Stepback GetDefaultConfig_Stepback();
    /// Fire-and-forget country lookup into the SDK root's UserCountryCode; a failure is one warning.
    void FindMe();
    /// Fire-and-forget; `response` gets the amount in US dollars when the reply holds a number.
    void ConvertCurrency(const std::string& currency, double revenue, std::function<void(double)> response);
    /// The conversion-value query; it stops at once unless "enable_cvt" reads 1.
    void GetAndSetValue_Conversion();
    /// Nothing to report at this point.
    void PostInit() {}
    /// Sends the post-init report until it succeeds or the cancellation source is cancelled: 3 s
    /// between attempts, each behind the circuit breaker, every attempt started on the main thread.
    void PostInitWithRetry(Client_Game_Config_GRPC::Request_Post_Init request);
    /// Fire-and-forget consent report.
    void GDPRSetConsent(bool consent);

    /// Whether a reply may raise the SDK's own privileges ("force_log_level" and
    /// "enable_sr_debugger"): in development builds only. Tests may set it; absent: the build's own.
    static void SetRemotePrivilegesForTests(std::optional<bool> allowed);
    static bool RemotePrivilegesAllowed();

private:
    friend class Core::Singleton_Auto<Config_VESTRA_Game>;
    Config_VESTRA_Game() = default;

    /// The remote-configuration service's text under a key; may throw when the service fails.
    static std::string RemoteConfigText(std::string_view key);
    Engine::Task<> RunFindMe();
    Engine::Task<> RunConvertCurrency(std::string currency, double revenue, std::function<void(double)> response);
    Engine::Task<> RunGetAndSetValue_Conversion();
    /// Step 6 of applying a reply; throws when a list or a cpm text does not read.
    Data::Config_Stepback BuildConfig_Stepback(const Config& config, bool enableLogging);

    std::optional<std::map<std::string, std::string, std::less<>>> _defaults;
    std::optional<std::map<std::string, std::string>> _remoteData;
    Client_Game_Config_GRPC _grpcClient;
    std::unique_ptr<Outside::CircuitBreaker> _circuitBreaker;
    std::unique_ptr<Outside::CancellationSource> _cancellation;
};

}  // namespace VESTRA::Internal
