#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "sdk/Scripts/gRPC/Common/CallOptions.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Services/Service_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Country/V1/Services/Service_Country.h"
#include "sdk/Scripts/gRPC/GameConfig/CrossPromo/V1/Services/Service_Cross_Promo.h"
#include "sdk/Scripts/gRPC/GameConfig/Exchange/V1/Services/Service_Exchange.h"
#include "sdk/Scripts/gRPC/GameConfig/GDPR/V1/Services/Service_GDPR.h"
#include "sdk/Scripts/gRPC/GameConfig/PostInit/V2/Services/Service_Post_Init.h"

namespace grpc {
class Channel;
class ChannelCredentials;
}  // namespace grpc

namespace VESTRA::Internal {

/// Where the game-configuration backend is: host and port as the address text gave them.
struct Address_Backend {
    std::string Host;
    int Port = 443;
    /// 127.0.0.0/8, "localhost" or ::1: reached without TLS (tests, a backend on this machine).
    bool IsLoopback = false;

    /// "host:port", "[v6-address]:port" or a host alone (port 443). Absent for an empty text, a
    /// port that is no number from 1 to 65535, or a host with blanks or slashes.
    static std::optional<Address_Backend> Parse(const std::string& text);
    /// The gRPC target ("host:port", IPv6 hosts in brackets).
    std::string Target() const;
};

/// The SDK's client of the game-configuration backend: one channel and six service clients on it.
/// Until Init has opened the channel every call fails at once. Every call carries a deadline on
/// the SDK's UTC clock. The awaitable calls continue on the main thread; the fire-and-forget ones
/// report there too. Owned by the settings store; main thread only.
class Client_Game_Config_GRPC {
public:
    using Request_Get_Config = Pkw::Io::GameConfig::Proto::Config::V6::Services::Request_Get_Config;
    using Config = Pkw::Io::GameConfig::Proto::Config::V6::Resources::Config;
    using Request_Find_Me = Pkw::Io::GameConfig::Proto::Country::V1::Services::Request_Find_Me;
    using Response_Find_Me = Pkw::Io::GameConfig::Proto::Country::V1::Services::Response_Find_Me;
    using Request_Convert = Pkw::Io::GameConfig::Proto::Exchange::V1::Services::Request_Convert;
    using Response_Convert = Pkw::Io::GameConfig::Proto::Exchange::V1::Services::Response_Convert;
    using Request_Give_Consent = Pkw::Io::GameConfig::Proto::GDPR::V1::Services::Request_Give_Consent;
    using Request_Post_Init = Pkw::Io::GameConfig::Proto::PostInit::V2::Services::Request_Post_Init;
    using Request_Get_Conversion_Value =
        Pkw::Io::GameConfig::Proto::PostInit::V2::Services::Request_Get_Conversion_Value;
    using Value_Conversion = Pkw::Io::GameConfig::Proto::PostInit::V2::Services::Value_Conversion;
    using Deadline = std::chrono::system_clock::time_point;

    // deadlines, from the start of each call
    static constexpr std::chrono::seconds kGetConfigDeadline{7};
    static constexpr std::chrono::seconds kFindMeDeadline{5};
    static constexpr std::chrono::seconds kConvertDeadline{10};
    /// The consent report and the conversion-value query must not hang without limit either.
    static constexpr std::chrono::seconds kGiveConsentDeadline{10};
    static constexpr std::chrono::seconds kGetValueConversionDeadline{10};
    /// The post-init retry loop passes this one.
    static constexpr std::chrono::seconds kPostInitDeadline{10};

    /// Makes the TLS credentials (default trusted roots, no client certificate); opens nothing.
    Client_Game_Config_GRPC();
    ~Client_Game_Config_GRPC();
    Client_Game_Config_GRPC(const Client_Game_Config_GRPC&) = delete;
    Client_Game_Config_GRPC& operator=(const Client_Game_Config_GRPC&) = delete;

    // where the backend is
    /// The address for this run ("HOST:PORT"), outranking the settings asset's `BackendAddress`;
    /// the empty text goes back to the asset's. Read by the next Init.
    static void SetAddressForRun(std::string address);
    /// The run's address when set, else the settings asset's (empty: no backend).
    static std::string ConfiguredAddress();

    /// Opens the channel to the configured backend and makes the six service clients. Without an
    /// address, or with one that does not read, nothing opens (an unreadable one is logged).
    /// Opening again replaces the channel.
    void Init();
    bool IsOpen() const { return _connection != nullptr; }
    /// The address the open channel goes to; absent while closed.
    const std::optional<Address_Backend>& OpenAddress() const { return _address; }

    /// The point `duration` after now on the SDK's UTC clock.
    static Deadline DeadlineIn(std::chrono::seconds duration);
    /// The message of a failure, as the SDK's log lines carry it.
    static std::string FailureText(std::exception_ptr error);

    // calls
    /// Sends the configuration request; `onResponse` gets the reply on the main thread. Any failure,
    /// including one raised by `onResponse`, writes a debug line and then calls `onError`.
    void RequestGameConfigAsync(Request_Get_Config request, std::function<void(const Config&)> onResponse,
                                std::function<void()> onError);
    /// The country lookup; a failure reaches the awaiting caller.
    Engine::Task<Response_Find_Me> FindMe();
    Engine::Task<Response_Convert> ConvertCurrency(Request_Convert request);
    Engine::Task<Value_Conversion> GetValue_Conversion(Request_Get_Conversion_Value request);
    Engine::Task<> PostInit(Request_Post_Init request, Pkw::Io::Common::Metadata headers, Deadline deadline);
    /// Fire-and-forget; a failure is a debug line (tag "GiveConsent").
    void GiveConsent(Request_Give_Consent request);
    /// Completes at once; the channel stays open.
    Engine::Task<> Quit();

private:
    Engine::Task<> RunGetConfig(Request_Get_Config request, std::function<void(const Config&)> onResponse,
                                std::function<void()> onError);
    Engine::Task<> RunGiveConsent(Request_Give_Consent request);

    std::shared_ptr<grpc::Channel> _connection;
    std::unique_ptr<Pkw::Io::GameConfig::Proto::Config::V6::Services::Service_Config::Client_Config_Service> _client;
    std::unique_ptr<
        Pkw::Io::GameConfig::Proto::CrossPromo::V1::Services::Service_Cross_Promo::Client_Cross_Promo_Service>
        _crossClient;
    std::unique_ptr<Pkw::Io::GameConfig::Proto::Exchange::V1::Services::Service_Exchange::Client_Exchange_Service>
        _exchangeClient;
    std::unique_ptr<Pkw::Io::GameConfig::Proto::Country::V1::Services::Service_Country::Client_Country_Service>
        _countryClient;
    std::unique_ptr<Pkw::Io::GameConfig::Proto::PostInit::V2::Services::Service_Post_Init::Client_Post_Init_Service>
        _postInitClient;
    std::unique_ptr<Pkw::Io::GameConfig::Proto::GDPR::V1::Services::Service_GDPR::Client_GDPR_Service> _gdprClient;
    std::shared_ptr<grpc::ChannelCredentials> _credentials;
    std::optional<Address_Backend> _address;
};

}  // namespace VESTRA::Internal
