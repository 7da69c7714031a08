/*
 * Fetches the game configuration from the backend, keeps the reply, and answers key lookups from
 * remote values first and built-in defaults second. Init must run before PostInitWithRetry, since
 * it creates the circuit breaker. Fetch chooses the stepback id, waits for the advertising id and
 * sends the request; the success and error handlers both fill cached state, set
 * GameConfigInitialized and raise GameConfigFetched. The other backend calls, for country,
 * currency, conversion value, post-init and consent, go through the same gRPC client and handle
 * their failures here or in that client.
 */
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/CancellationToken.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/outside/DebugConsole.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/RemoteConfig.h"
#include "engine/outside/RetryForever.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "sdk/Scripts/Core/Bridge_Game_Record.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/Data/Version.h"
#include "sdk/Scripts/Internal/Storage_Unity.h"
#include "sdk/Scripts/Internal/Tracker_Conversion_Value.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"
#include "sdk/Scripts/Internal/Utils/Parse_Number.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"
#include "sdk/Scripts/Internal/Utils/Util_Device_Data.h"
#include "sdk/Scripts/Internal/Utils/Utils_Device.h"
#include "sdk/Scripts/gRPC/Common/RpcException.h"
#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

namespace VESTRA::Internal {

namespace {

using Utils::NumberStyle;

Core::Log& Logger() { return Core::Log::Instance(); }

std::invalid_argument FormatError(std::string_view text) {
    return std::invalid_argument("Input string '" + std::string(text) + "' was not in a correct format.");
}

// Configuration values, CPM thresholds and converted revenue all go through this one number style,
// so they accept the same spellings.
bool TryParseFloatText(std::string_view text, double& value) {
    return Utils::TryParseDouble(text, NumberStyle::FloatWithGroups, value);
}

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

// While this is absent, the build type decides; a value set here wins over it in either direction.
std::optional<bool>& RemotePrivilegesOverride() {
    static std::optional<bool> allowed;
    return allowed;
}

using Analytics::Analytics_VESTRA;
using Utils::Util_Device_Data;
using Utils::Utils_Device;

// The local offset from UTC in seconds, as the requests carry it.
std::string TimezoneOffsetText() {
    // Widened to 64 bits before the multiplication. An offset of 120 minutes gives "7200" and one
    // of -300 gives "-18000".
    return std::to_string(static_cast<std::int64_t>(Outside::DeviceFacts::Current().StandardUtcOffsetMinutes) * 60);
}

// The app, user and device fields the configuration request and the conversion-value query share
// (the operating system is "android" in both); the request-specific ones are the caller's.
template <class TRequest>
void FillAppAndDevice(TRequest& request) {
    // A template because the two request types are separate generated classes that share these
    // setter names. A field that only one of them needs, or that they fill differently, such as
    // disk space, belongs in the caller.
    request.set_app_bundle_id(Util_Device_Data::BundleId());
    request.set_os(Util_Device_Data::Platform());
    request.set_build_number(Util_Device_Data::BuildNumber());
    request.set_app_bundle_version(Util_Device_Data::AppVersion());
    request.set_sdk_version(Data::Version::Number);
    request.set_device_id(Util_Device_Data::DeviceId());
    request.set_game_id(Util_Device_Data::GameId());
    auto* const user = Core::Bridge_Game_Record::Current();
    // Without a game record the request still goes out, with an empty user id.
    request.set_user_id(user ? user->UserId() : "");
    const auto facts = Outside::DeviceFacts::Current();
    request.set_language(facts.SystemLanguage);
    request.set_is_tablet(Utils_Device::IsTablet());
    request.set_isp(Utils_Device::GetCarrier().value_or(""));
    request.set_locale(Utils_Device::GetLocale().value_or(""));
    request.set_device_model(facts.Model);
    request.set_device_os_version(Util_Device_Data::OsVersion());
    request.set_timezone_offset(TimezoneOffsetText());
}

std::string ThreadText() {
    std::ostringstream text;
    text << std::this_thread::get_id();
    return text.str();
}

// gRPC's status code names as the retry warning shows them.
std::string StatusCodeName(grpc::StatusCode code) {
    // A code outside the listed ones is shown as its number.
    switch (code) {
        case grpc::StatusCode::OK: return "OK";
        case grpc::StatusCode::CANCELLED: return "Cancelled";
        case grpc::StatusCode::UNKNOWN: return "Unknown";
        case grpc::StatusCode::INVALID_ARGUMENT: return "InvalidArgument";
        case grpc::StatusCode::DEADLINE_EXCEEDED: return "DeadlineExceeded";
        case grpc::StatusCode::NOT_FOUND: return "NotFound";
        case grpc::StatusCode::ALREADY_EXISTS: return "AlreadyExists";
        case grpc::StatusCode::PERMISSION_DENIED: return "PermissionDenied";
        case grpc::StatusCode::RESOURCE_EXHAUSTED: return "ResourceExhausted";
        case grpc::StatusCode::FAILED_PRECONDITION: return "FailedPrecondition";
        case grpc::StatusCode::ABORTED: return "Aborted";
        case grpc::StatusCode::OUT_OF_RANGE: return "OutOfRange";
        case grpc::StatusCode::UNIMPLEMENTED: return "Unimplemented";
        case grpc::StatusCode::INTERNAL: return "Internal";
        case grpc::StatusCode::UNAVAILABLE: return "Unavailable";
        case grpc::StatusCode::DATA_LOSS: return "DataLoss";
        case grpc::StatusCode::UNAUTHENTICATED: return "Unauthenticated";
        default: return std::to_string(static_cast<int>(code));
    }
}

// A subscriber's failure is its own: the event has been raised once, and the reply stays applied.
void RaiseGameConfigFetched(const Engine::Event<>& fetched, std::string_view tag) {
    // In the success path an exception that escaped from here would reach RunGetConfig, which
    // would take the request as failed and call OnGetGameConfigError. That would replace the
    // opt-in data and raise the event a second time.
    try {
        fetched.Invoke();
    } catch (const std::exception& e) {
        Logger().Exception(e, tag);
    } catch (...) {
        Logger().Exception("A GameConfigFetched subscriber failed", tag);
    }
}

// The value is JSON text for an array of strings, looked up under the same key in the remote
// config and in the backend data. A parse failure is not caught here; it makes
// OnGetGameConfigSuccess fall back to the default stepback.
std::vector<std::string> ReadNetworkList(Config_VESTRA_Game& config, std::string_view key) {
    return Engine::Json::Deserialize<std::vector<std::string>>(config.GetStringValueWithOverride(key, key));
}

}  // namespace

// Both maps are made anew, so calling Init again drops the fetched values and lets AddDefaults
// start from an empty map. Without that, AddDefaults would meet its own keys and throw.
void Config_VESTRA_Game::Init() {
    _defaults.emplace();
    _remoteData.emplace();
    AddDefaults();
    _cancellation = std::make_unique<Outside::CancellationSource>();
    // Three failures in a row open the circuit for 5 s; opening needs no action of its own.
    _circuitBreaker = std::make_unique<Outside::CircuitBreaker>(
        3, 5.0, [](std::exception_ptr, double) {}, [] { Logger().Warn("RPC: Closing the circuit", "Init"); },
        [] { Logger().Warn("RPC: Half-open: Next call decides if we continue", "Init"); });
}

// Cancelling the source signals the token that PostInitWithRetry hands to its retry loop.
void Config_VESTRA_Game::OnApplicationQuit() {
    _grpcClient.Quit().Forget();
    if (_cancellation) _cancellation->Cancel();
}

// Before Init there is no source, and the caller gets a default-made token that this object cannot
// cancel.
Outside::CancellationToken Config_VESTRA_Game::CancellationToken() const {
    return _cancellation ? _cancellation->Token() : Outside::CancellationToken{};
}

void Config_VESTRA_Game::AddDefaults() {
    if (!_defaults) _defaults.emplace();
    // A key that occurs twice, or a second run on a filled map, throws instead of silently keeping
    // one of the values.
    for (const auto& [key, value] : Defaults_Global_Config) {
        if (!_defaults->emplace(std::string(key), std::string(value)).second)
            throw std::logic_error("An item with the same key has already been added. Key: " + std::string(key));
    }
}

// Looks in the remote data, then in the defaults, and returns an empty text with a warning when
// neither has the key. A remote value that is present but empty still wins over the default.
std::string Config_VESTRA_Game::GetValue(std::string_view key) {
    if (_remoteData) {
        // Asked every few frames; the key is spelt out in a kept buffer, not a new string each time.
        static std::string wanted;
        // One buffer serves all calls, so GetValue must not run on two threads at once.
        wanted.assign(key);
        auto it = _remoteData->find(wanted);
        if (it != _remoteData->end()) return it->second;
    }
    if (_defaults) {
        auto it = _defaults->find(key);
        if (it != _defaults->end()) return it->second;
    }
    if (_remoteData) {
        Logger().Warn("Requested key " + std::string(key) + " was neither in Remote or defaults", "GetValue");
    } else {
        Logger().Warn("Remote Data was null and requested key " + std::string(key) + " was not found in defaults",
                      "GetValue");
    }
    return "";
}

// Gives -1 both for a missing or empty value and for text that is no integer; only the latter logs
// an exception. A caller cannot tell these from a stored "-1".
std::int32_t Config_VESTRA_Game::GetIntValue(std::string_view key) {
    std::string text = GetValue(key);
    if (text.empty()) return -1;
    std::int32_t value = 0;
    if (Utils::TryParseInt32(text, value)) return value;
    Logger().Exception(FormatError(text), "GetIntValue");
    return -1;
}

// Only the number 1 counts as true. "0" and "2" give false without an exception, while the word
// "true" is no integer, so it is logged and gives false too.
bool Config_VESTRA_Game::GetBoolValue(std::string_view key) {
    std::string text = GetValue(key);
    if (text.empty()) return false;
    std::int32_t value = 0;
    if (Utils::TryParseInt32(text, value)) return value == 1;
    Logger().Exception(FormatError(text), "GetBoolValue");
    return false;
}

// Follows the rules of GetIntValue: -1 for empty or unreadable text, with an exception logged for
// the unreadable.
double Config_VESTRA_Game::GetDoubleValue(std::string_view key) {
    std::string text = GetValue(key);
    if (text.empty()) return -1;
    double value = 0;
    if (TryParseFloatText(text, value)) return value;
    Logger().Exception(FormatError(text), "GetDoubleValue");
    return -1;
}

float Config_VESTRA_Game::GetFloatValue(std::string_view key) {
    std::string text = GetValue(key);
    if (text.empty()) return -1;
    // Parsed as a double and narrowed afterwards, so both getters accept the same text.
    double value = 0;
    if (TryParseFloatText(text, value)) return static_cast<float>(value);
    Logger().Exception(FormatError(text), "GetFloatValue");
    return -1;
}

// An empty text means no override, and a failing remote config lookup counts as none, so callers
// fall back to the backend value.
bool Config_VESTRA_Game::HasOverride(std::string_view overrideKey) {
    try {
        return !RemoteConfigText(overrideKey).empty();
    } catch (...) {
        return false;
    }
}

// Stricter than GetIntValue: an override that is set but is no integer throws. Callers need a try
// around it or must accept that the exception ends their work.
std::int32_t Config_VESTRA_Game::GetIntValueWithOverride(std::string_view key, std::string_view overrideKey) {
    if (!HasOverride(overrideKey)) return GetIntValue(key);
    std::string text = RemoteConfigText(overrideKey);
    std::int32_t value = 0;
    if (!Utils::TryParseInt32(text, value)) throw FormatError(text);
    return value;
}

std::string Config_VESTRA_Game::GetStringValueWithOverride(std::string_view key, std::string_view overrideKey) {
    if (HasOverride(overrideKey)) return RemoteConfigText(overrideKey);
    return GetValue(key);
}

// The override must be an integer other than -1, so "0" counts as an override while "-1", an empty
// text or a failed lookup does not.
bool Config_VESTRA_Game::HasStepbackRemoteConfigOverride() {
    try {
        std::int32_t value = 0;
        return Utils::TryParseInt32(RemoteConfigText("sb"), value) && value != -1;
    } catch (...) {
        return false;
    }
}

std::string Config_VESTRA_Game::RemoteConfigText(std::string_view key) {
    return Outside::RemoteConfig::GetValue(std::string(key)).StringValue;
}

// Creates the map when it is missing, so a reply can be stored without Init; a later Init empties
// it again.
std::map<std::string, std::string>& Config_VESTRA_Game::GetRemoteData() {
    if (!_remoteData) _remoteData.emplace();
    return *_remoteData;
}

// the backend

void Config_VESTRA_Game::SetRemotePrivilegesForTests(std::optional<bool> allowed) {
    RemotePrivilegesOverride() = allowed;
}

bool Config_VESTRA_Game::RemotePrivilegesAllowed() { return RemotePrivilegesOverride().value_or(kDevelopmentBuild); }

// Picks the stepback id in order of rank. With "sb" set to "7" the id is 7; without an override a
// former sampling user gets 99; otherwise it is 0.
void Config_VESTRA_Game::Fetch() {
    try {
        const bool overridden = HasStepbackRemoteConfigOverride();
        std::int64_t stepbackConfigId = overridden ? GetIntValueWithOverride("stepback_config_id", "sb") : 0;
        // Only the presence of the key counts, not the value stored under it.
        const bool wasSamplingUser = Storage_Unity::Instance().HasKey(Utils::Constants::WasStepbackSamplingUser);
        if (wasSamplingUser && !overridden) {
            stepbackConfigId = 99;
            auto* const user = Core::Bridge_Game_Record::Current();
            Logger().Debug(
                "Setting stepback config (because user was stepback sampling user before and session num "
                "is " +
                    std::to_string(user ? user->AmountSession() : 0) + ")) ID from Config_VESTRA_Game to " +
                    std::to_string(stepbackConfigId),
                "Fetch");
        }
        // Sampling is open only to a user in the first session who was not sampled before and has
        // no override.
        const bool eligible = Analytics_VESTRA::Instance()->IsFirstSession && !wasSamplingUser && !overridden;
        TryRequest_Get_Config(stepbackConfigId, eligible);
    } catch (const std::exception& e) {
        // A request that cannot even be built fails like one the backend refused.
        Logger().Debug(std::string("GameConfig request failed with ") + e.what(), "Fetch");
        // Takes the same path as a refused request, so code waiting for GameConfigFetched still
        // goes on.
        OnGetGameConfigError();
    }
}

void Config_VESTRA_Game::TryRequest_Get_Config(std::int64_t stepbackConfigId, bool eligibleForSampling) {
    Client_Game_Config_GRPC::Request_Get_Config request;
    FillAppAndDevice(request);
    request.set_stepback_config_id(stepbackConfigId);
    request.set_eligible_for_stepback_sampling(eligibleForSampling);
    // Disk space is sent as the fixed text "-1" here, while the conversion-value query sends
    // measured values.
    request.set_free_diskpace("-1");
    request.set_total_diskspace("-1");
    request.set_att_status(0);

    auto* root = Core::VESTRA::ExistingInstance();
    // Thrown before the identifier is requested, so the catch in Fetch turns it into the error
    // path.
    if (!root) throw std::runtime_error("The SDK root is not there to give the advertising id");
    // The request is captured by value because the callback may run after this method has
    // returned; the lambda is mutable so it can add the id and then move the request on. The
    // captured this must still be alive at that time.
    root->RequestAdvertisingIdentifier([this, request](const std::string& advertisingId) mutable {
        request.set_advertising_id(advertisingId);
        // Analytics gets the id before the request is sent, so it has it whether or not the
        // backend answers.
        Analytics_VESTRA::Instance()->SetAdvertisingIdentifier(advertisingId);
        _grpcClient.RequestGameConfigAsync(
            std::move(request), [this](const Config& config) { OnGetGameConfigSuccess(config); },
            [this] { OnGetGameConfigError(); });
    });
}

// The order matters: the remote values are merged first because the log level, debugger and
// stepback steps read them back through the getters. The event comes last, when the caches are
// filled.
void Config_VESTRA_Game::OnGetGameConfigSuccess(const Config& config) {
    constexpr std::string_view kTag = "OnGetGameConfigSuccess";
    auto& remote = GetRemoteData();
    // Merges into the existing map: a key in the reply overwrites its old value, and a key the
    // reply lacks keeps the one from an earlier fetch.
    for (const auto& [key, value] : config.game().values()) remote[key] = value;
    Logger().Debug(Engine::Json::Serialize(remote), kTag);
    Logger().Debug(Pkw::Io::Wire::MessageRules::Text(config), kTag);

    // Unlike the key values, the thresholds are replaced as a whole, so a reply without any clears
    // the list.
    CachedMorvekThresholds = std::vector<Threshold>(config.thresholds().begin(), config.thresholds().end());

    bool force = GetBoolValue("force_log_level");
    if (force && !RemotePrivilegesAllowed()) {
        // A remote switch must not open the SDK's own debugging in a build players get.
        Logger().Info("force_log_level and enable_sr_debugger are ignored in a release build", kTag);
        force = false;
    }
    // The level is both applied now and saved in the preferences. If "log_level" is missing or
    // unreadable, GetIntValue gives -1 and that is what gets set.
    if (force) {
        const int level = GetIntValue("log_level");
        Logger().SetLogLevel(level);
        Engine::Prefs::SetInt(Utils::Constants::ConfigLogLevel, level);
        Engine::Prefs::Save();
        Logger().Debug("You're an admin. How cool is that?", kTag);
    } else {
        // Also undoes a level that an earlier reply forced, both in the running logger and in the
        // preferences.
        Logger().SetLogLevel(0);
        Engine::Prefs::SetInt(Utils::Constants::ConfigLogLevel, 0);
        Engine::Prefs::Save();
    }
    // Depends on force after the privilege check, so the debugger switch has no effect on its own.
    // A console that fails to start is ignored, and the rest of the reply is still applied.
    if (force && GetBoolValue("enable_sr_debugger")) {
        Engine::Log::Info("Enabling SR Debugger");
        try {
            Outside::DebugConsole::Initialize();
            Outside::DebugConsole::SetTriggerEnabled(true);
        } catch (...) {
        }
    }

    if (config.has_stepback()) {
        try {
            // One bad part, such as an unreadable CPM, drops the whole backend stepback in favour
            // of the default; no half-filled configuration is kept.
            CachedConfig_Stepback = BuildConfig_Stepback(config, force);
            // Stored only once the configuration has been built. Later calls to Fetch find the key
            // and, without an override, send id 99 and no longer ask for sampling.
            if (config.stepback().sampled())
                Storage_Unity::Instance().SetInt(Utils::Constants::WasStepbackSamplingUser, 1);
        } catch (...) {
            CachedConfig_Stepback = GetDefaultConfig_Stepback();
        }
    } else {
        CachedConfig_Stepback = GetDefaultConfig_Stepback();
    }

    // A missing key gives -1, which also logs the warning. An override that is no integer throws
    // out of this method before the event is raised, and RunGetConfig then calls
    // OnGetGameConfigError.
    const int check = GetIntValueWithOverride("mzt_remote_config_check", "mzt_remote_config_check");
    if (check != 0) Logger().Warn("FirebaseRemoteConfigCheck: " + std::to_string(check), kTag);

    if (config.has_gdpr()) CachedGDPRResponse_Consent = config.gdpr();
    // The opt-in popups ride with the configuration; a reply without them keeps the last set.
    if (config.has_optin()) CachedConfig_Optin = config.optin();
    // Set before the event, so subscribers that check the flag already see it as true.
    GameConfigInitialized = true;
    RaiseGameConfigFetched(GameConfigFetched, kTag);
}

// Throws when a network list or a CPM cannot be read; the caller answers that with the default
// configuration.
Data::Config_Stepback Config_VESTRA_Game::BuildConfig_Stepback(const Config& config, bool enableLogging) {
    Data::Config_Stepback stepback;
    auto* const user = Core::Bridge_Game_Record::Current();
    // Without a record this is false, and a record whose id is absent compares unequal and gives
    // false too. Only an id equal to ZeroAdvertisingId sets it.
    stepback.IsUserLat = user && user->AdvertisingIdentifier() == Core::VESTRA::ZeroAdvertisingId;
    stepback.AdTimeout = GetIntValueWithOverride("stepback_ad_timeout", "stepback_ad_timeout");
    stepback.EnableLogging = enableLogging;
    stepback.ExcludeNetworks = ReadNetworkList(*this, "stepback_exclude_networks");
    // For other users the three restricted lists keep their initial state and their keys are not
    // even read.
    if (stepback.IsUserLat) {
        stepback.BannerLatRestrictedNetworks = ReadNetworkList(*this, "stepback_banner_lat_restricted_networks");
        stepback.InterstitialLatRestrictedNetworks =
            ReadNetworkList(*this, "stepback_interstitial_lat_restricted_networks");
        stepback.RewardedLatRestrictedNetworks = ReadNetworkList(*this, "stepback_rewarded_lat_restricted_networks");
    }
    // Generic, so the one lambda can read the banner, interstitial and rewarded lists; the order
    // of the entries is kept.
    auto thresholds = [](const auto& wire) {
        std::vector<Data::Threshold_Stepback_Config> list;
        for (const auto& threshold : wire) {
            Data::Threshold_Stepback_Config entry;
            // An empty CPM text is allowed and leaves the entry's initial Cpm; text that is
            // present but no number throws.
            if (!threshold.cpm().empty() && !TryParseFloatText(threshold.cpm(), entry.Cpm))
                throw FormatError(threshold.cpm());
            entry.Stepback = threshold.stepback();
            list.push_back(entry);
        }
        return list;
    };
    stepback.BannerThreshold_CPMs = thresholds(config.stepback().banner_cpm_thresholds());
    stepback.InterstitialThreshold_CPMs = thresholds(config.stepback().interstitial_cpm_thresholds());
    stepback.RewardedThreshold_CPMs = thresholds(config.stepback().rewarded_cpm_thresholds());
    return stepback;
}

Data::Config_Stepback Config_VESTRA_Game::GetDefaultConfig_Stepback() {
    Data::Config_Stepback stepback;
    stepback.AdTimeout = 30;
    stepback.EnableLogging = false;
    stepback.IsUserLat = false;
    // The emplace calls make the three lists present but empty, which a reader can tell apart from
    // lists that are absent.
    stepback.BannerThreshold_CPMs.emplace();
    stepback.InterstitialThreshold_CPMs.emplace();
    stepback.RewardedThreshold_CPMs.emplace();
    return stepback;
}

// A failed fetch still ends the wait: the flag is set and the event raised. The remote data is
// left alone, so lookups go on with values from an earlier fetch or with the defaults.
void Config_VESTRA_Game::OnGetGameConfigError() {
    Logger().Warn("GameConfig fetch failed", "OnGetGameConfigError");
    Optin optin;
    // Gives the set one blank configuration and one blank text, so neither list is empty. This
    // replaces an opt-in set kept from an earlier reply.
    optin.add_configs();
    optin.add_texts();
    CachedConfig_Optin = std::move(optin);
    GameConfigInitialized = true;
    RaiseGameConfigFetched(GameConfigFetched, "OnGetGameConfigError");
}

void Config_VESTRA_Game::FindMe() { RunFindMe().Forget(); }

// On failure the country code keeps its present value and only a warning is written.
Engine::Task<> Config_VESTRA_Game::RunFindMe() {
    std::optional<std::string> country;
    std::exception_ptr failure;
    try {
        country = (co_await _grpcClient.FindMe()).country();
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Logger().Warn("The country lookup failed: " + Client_Game_Config_GRPC::FailureText(failure), "FindMe");
        co_return;
    }
    // Without an SDK root the code is not stored, though the debug line below is still written.
    if (auto* root = Core::VESTRA::ExistingInstance()) root->UserCountryCode = *country;
    Logger().Debug("Set user country to " + *country, "FindMe");
}

void Config_VESTRA_Game::ConvertCurrency(const std::string& currency, double revenue,
                                         std::function<void(double)> response) {
    RunConvertCurrency(currency, revenue, std::move(response)).Forget();
}

// The currency is taken by value because the caller's string may be gone by the time the coroutine
// resumes.
Engine::Task<> Config_VESTRA_Game::RunConvertCurrency(std::string currency, double revenue,
                                                      std::function<void(double)> response) {
    std::exception_ptr failure;
    try {
        Client_Game_Config_GRPC::Request_Convert request;
        request.set_currency(currency);
        // The amount travels as text, and InvariantText writes it the same way on any device
        // locale.
        request.set_revenue(Utils::InvariantText(revenue));
        Logger().Debug("Converting currency from " + currency + " to USD rev: $" + request.revenue(),
                       "ConvertCurrency");
        const auto reply = co_await _grpcClient.ConvertCurrency(request);
        double amount = 0;
        // When the reply is no number, nothing is logged and the response is not called. It is not
        // called after a failed request either, so a caller must not depend on hearing back.
        if (TryParseFloatText(reply.converted_revenue(), amount)) {
            Logger().Debug("Converted: " + reply.converted_revenue(), "ConvertCurrency");
            if (response) response(amount);
        }
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        // Also catches what the response callback itself throws, which is then logged as a
        // conversion failure.
        failure = std::current_exception();
    }
    if (failure)
        Logger().Exception(std::runtime_error(Client_Game_Config_GRPC::FailureText(failure)), "ConvertCurrency");
}

void Config_VESTRA_Game::GetAndSetValue_Conversion() { RunGetAndSetValue_Conversion().Forget(); }

// Sends the revenue, impression and level totals of the tracker and passes the returned value to
// the device. Apart from cancellation, a failure is only logged, and the value on the device stays
// as it was.
Engine::Task<> Config_VESTRA_Game::RunGetAndSetValue_Conversion() {
    constexpr std::string_view kTag = "GetAndSetValue_Conversion";
    std::exception_ptr failure;
    try {
        // Only the value 1 switches this on; a missing key gives -1 and ends here. It stands
        // inside the try because an override that is no integer throws.
        if (GetIntValueWithOverride("enable_cvt", "enable_cvt") != 1) co_return;
        Logger().Debug("<--", kTag);
        const auto& tracker = Tracker_Conversion_Value::Instance();
        auto* const user = Core::Bridge_Game_Record::Current();
        Client_Game_Config_GRPC::Request_Get_Conversion_Value request;
        const std::string advertisingId = user ? user->AdvertisingIdentifier().value_or("") : "";
        // Both a missing record and a record without an id are sent as ZeroAdvertisingId, so the
        // field is not left empty for them.
        request.set_advertising_id(advertisingId.empty() ? Core::VESTRA::ZeroAdvertisingId : advertisingId);
        FillAppAndDevice(request);
        request.set_free_diskpace(Utils::InvariantText(Utils_Device::GetFreeDiskspace()));
        request.set_total_diskspace(Utils::InvariantText(Utils_Device::GetTotalDiskspace()));
        request.set_att_status(static_cast<std::int64_t>(Utils_Device::GetAuthorizationTrackingStatus()));
        // Without a record the first event time is sent as 0.
        request.set_first_event_timestamp(user ? user->FirstTouchTimestamp() : 0);
        request.set_sum_revenue(tracker.GetSumRevenue());
        request.set_sum_banner_revenue(tracker.GetSumBannerRevenue());
        request.set_sum_interstitial_revenue(tracker.GetSumInterstitialRevenue());
        request.set_sum_rewarded_revenue(tracker.GetSumRewardedRevenue());
        request.set_sum_banner_impressions(tracker.GetBannerImpressions());
        request.set_sum_interstitial_impressions(tracker.GetInterstitialImpressions());
        request.set_sum_rewarded_impressions(tracker.GetRewardedImpressions());
        request.set_level_events(tracker.GetSumLevelEvents());
        request.set_successful_level_events(tracker.GetSumSuccessfulLevelEvents());
        request.set_sum_iap_revenue(static_cast<float>(tracker.GetIAPRevenue()));
        request.set_iap_currency(tracker.GetIAPCurrency());

        const auto reply = co_await _grpcClient.GetValue_Conversion(request);
        if (reply.value() < 0) {
            Logger().Debug("Conversion Value requested returned below 0 which means no-op", kTag);
        } else {
            Logger().Debug("Updating Conversion Value to " + std::to_string(reply.value()), kTag);
            // The reply is a 64-bit number and the device call takes an int, so larger values are
            // capped: 3000000000 becomes 2147483647. Negative values were sorted out above, so no
            // lower bound is needed.
            const auto value = std::min<std::int64_t>(reply.value(), std::numeric_limits<std::int32_t>::max());
            Utils_Device::UpdateValue_Conversion(static_cast<int>(value));
        }
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) Logger().Debug(Client_Game_Config_GRPC::FailureText(failure), kTag);
}

// Each attempt runs through the circuit breaker, which starts the gRPC call and passes its outcome
// on to the retry policy. The request is copied into the lambdas because attempts can run long
// after this method has returned.
void Config_VESTRA_Game::PostInitWithRetry(Client_Game_Config_GRPC::Request_Post_Init request) {
    const Outside::RetryForever retry(
        kPostInitRetryPauseSeconds, [](std::exception_ptr error, int retryCount, const Outside::PolicyContext&) {
            // Rethrown to find its type: an RpcException carries a status code and message for the
            // log line, while other failures have only their text.
            try {
                std::rethrow_exception(error);
            } catch (const Pkw::Io::Common::RpcException& e) {
                Logger().Warn("[" + ThreadText() + "] RPC: Exception: " + StatusCodeName(e.StatusCode()) + " - " +
                                  e.Status().error_message() + " - " + e.what() + " - Retrying " +
                                  std::to_string(retryCount),
                              "PostInitWithRetry");
            } catch (...) {
                Logger().Warn("[" + ThreadText() + "] RPC: Exception: " + Client_Game_Config_GRPC::FailureText(error),
                              "PostInitWithRetry");
            }
        });
    Outside::PolicyContext context{"RetryContext", {{"CancellationTokenSource", CancellationToken()}}};
    // The retry is the outer policy: an attempt that meets the open circuit fails at once and waits
    // the next pause.
    retry.ExecuteAndCaptureAsync(
        [this, request](const Outside::PolicyContext&, const Outside::CancellationToken&,
                        Outside::RetryForever::Completion done) {
            // The breaker exists only after Init; without it the attempt throws before any call is
            // made.
            if (!_circuitBreaker) throw std::runtime_error("The settings store has not been initialised");
            _circuitBreaker->ExecuteAsync(
                [this, request](Outside::CircuitBreaker::Completion complete) {
                    // The deadline is computed inside the attempt, so each retry gets its full
                    // time. The task is held by a shared pointer that its own completion callback
                    // captures, which keeps it alive until the call has ended.
                    auto call = std::make_shared<Engine::Task<>>(_grpcClient.PostInit(
                        request, {}, Client_Game_Config_GRPC::DeadlineIn(Client_Game_Config_GRPC::kPostInitDeadline)));
                    call->OnCompleted([call, complete] {
                        try {
                            // GetResult throws if the call failed. The catch turns that into the
                            // error given to the breaker, and a null pointer reports success.
                            call->GetResult();
                            complete(nullptr);
                        } catch (...) {
                            complete(std::current_exception());
                        }
                    });
                },
                std::move(done));
        },
        std::move(context), CancellationToken());
}

// Only sends the choice to the backend and keeps no copy here. A failed report is logged by the
// client and not tried again, and the caller is not told.
void Config_VESTRA_Game::GDPRSetConsent(bool consent) {
    Client_Game_Config_GRPC::Request_Give_Consent request;
    request.set_ads_consent(consent);
    request.set_app_bundle_id(Util_Device_Data::BundleId());
    // A record without an advertising id reports the all-zero one, as a missing record does.
    auto* const user = Core::Bridge_Game_Record::Current();
    const std::string advertisingId = user ? user->AdvertisingIdentifier().value_or("") : "";
    request.set_advertising_id(advertisingId.empty() ? Core::VESTRA::ZeroAdvertisingId : advertisingId);
    _grpcClient.GiveConsent(std::move(request));
}

}  // namespace VESTRA::Internal
