#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/json/Json.h"
#include "engine/outside/Cancellation.h"
#include "engine/outside/CircuitBreaker.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Core/Singleton_Auto.h"
#include "sdk/Scripts/Internal/Keys_Global_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Gdpr.h"

namespace VESTRA::Internal {

/// The SDK's settings: text values by key. A read looks in the last backend configuration, then in
/// the built-in defaults, and otherwise warns and gives the empty text. Typed reads never throw:
/// numbers give -1 and flags false when the text is empty or does not parse. Reads with override
/// ask the remote-configuration service first. Main thread only.
class Config_VESTRA_Game : public Core::Singleton_Auto<Config_VESTRA_Game> {
public:
    using Keys_Global_Config = Internal::Keys_Global_Config;
    using FirebaseRemoteConfigKeys_Global_Config = Internal::FirebaseRemoteConfigKeys_Global_Config;

    /// Raised after a backend configuration (or its failure) has been applied.
    Engine::Event<> GameConfigFetched;
    /// False until a backend configuration or its failure has been applied.
    bool GameConfigInitialized = false;
    /// The consent state of the last backend configuration; absent until one carries it.
    std::optional<Pkw::Io::GameConfig::Proto::Config::V3::Resources::Response_Consent> CachedGDPRResponse_Consent;

    // start
    /// Called once by the SDK root when it is created, before any read. Starts from empty maps,
    /// adds the defaults, and makes the cancellation source and the circuit breaker of the SDK's
    /// backend work.
    void Init();
    /// At quit: the backend client has nothing to close (its channel is never opened here); the
    /// cancellation source is cancelled, which ends any retry loop.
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

private:
    friend class Core::Singleton_Auto<Config_VESTRA_Game>;
    Config_VESTRA_Game() = default;

    /// The remote-configuration service's text under a key; may throw when the service fails.
    static std::string RemoteConfigText(std::string_view key);

    std::optional<std::map<std::string, std::string, std::less<>>> _defaults;
    std::optional<std::map<std::string, std::string>> _remoteData;
    std::unique_ptr<Outside::CircuitBreaker> _circuitBreaker;
    std::unique_ptr<Outside::CancellationSource> _cancellation;
};

}  // namespace VESTRA::Internal
