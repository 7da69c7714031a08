#pragma once

#include <grpcpp/support/status.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/Scripts/gRPC/Common/GenericServiceHost.h"
#include "sdk/Scripts/gRPC/Common/Testing/LoopbackServer.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Services/Service_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Country/V1/Services/Service_Country.h"
#include "sdk/Scripts/gRPC/GameConfig/Exchange/V1/Services/Service_Exchange.h"
#include "sdk/Scripts/gRPC/GameConfig/GDPR/V1/Services/Service_GDPR.h"
#include "sdk/Scripts/gRPC/GameConfig/PostInit/V2/Services/Service_Post_Init.h"

namespace BackendTest {

namespace Proto = Pkw::Io::GameConfig::Proto;

/// A game-configuration backend on 127.0.0.1 (a free port, plaintext) for one test, built on the
/// generated server bases. Every method answers as its behaviour says: its reply, an error status,
/// its reply after a delay, or nothing at all until the call's deadline passes (or the server
/// goes). Thread-safe; shuts down, bounded, when it goes.
class Server_Game_Config_Test final {
public:
    static constexpr const char* kGetConfig = "/gameconfig.v6.config.services.Service_Config/Get";
    static constexpr const char* kFindMe = "/gameconfig.v1.country.services.Service_Country/FindMe";
    static constexpr const char* kConvert = "/gameconfig.v1.exchange.services.Service_Exchange/Convert";
    static constexpr const char* kGiveConsent = "/gameconfig.v1.gdpr.services.Service_GDPR/GiveConsent";
    static constexpr const char* kPostInit = "/gameconfig.v2.postinit.services.Service_Post_Init/PostInit";
    static constexpr const char* kGetValueConversion =
        "/gameconfig.v2.postinit.services.Service_Post_Init/GetValue_Conversion";

    struct Behaviour {
        /// Anything but OK fails the call with it.
        grpc::Status Status = grpc::Status::OK;
        std::chrono::milliseconds Delay{0};
        /// Never answers: the call ends by its deadline or by the server's end.
        bool Silent = false;
    };

    struct Call {
        std::string Path;
        /// The request as it arrived on the wire.
        std::string Request;
        std::chrono::system_clock::time_point Arrived;
        /// The call's deadline as the server sees it (far away when it had none).
        std::chrono::system_clock::time_point Deadline;
    };

    Server_Game_Config_Test();
    ~Server_Game_Config_Test();
    Server_Game_Config_Test(const Server_Game_Config_Test&) = delete;
    Server_Game_Config_Test& operator=(const Server_Game_Config_Test&) = delete;

    int Port() const { return _server->Port(); }
    /// "127.0.0.1:" + the port.
    std::string Address() const;

    // what the methods answer
    void SetConfig(Proto::Config::V6::Resources::Config config);
    void SetCountry(std::string country);
    void SetConvertedRevenue(std::string text);
    void SetConversionValue(std::int64_t value);
    /// How the method at `path` answers from now on.
    void SetBehaviour(const std::string& path, Behaviour behaviour);

    // what arrived
    std::vector<Call> Calls() const;
    std::vector<Call> Calls(const std::string& path) const;
    /// True once `count` calls have arrived at `path` (any path when empty), false after `timeout`.
    bool WaitForCalls(std::size_t count, std::chrono::milliseconds timeout, const std::string& path = {}) const;
    /// The request of the last call at `path`, decoded.
    template <class T>
    T LastRequest(const std::string& path) const {
        T message;
        const auto calls = Calls(path);
        if (!calls.empty()) message.ParseFromString(calls.back().Request);
        return message;
    }

private:
    class Config_Service;
    class Country_Service;
    class Exchange_Service;
    class GDPR_Service;
    class Post_Init_Service;

    /// Records the call and waits as the behaviour says; the status to answer with.
    grpc::Status Answer(const std::string& path, const google::protobuf::Message& request,
                        grpc::CallbackServerContext& context);

    mutable std::mutex _mutex;
    mutable std::condition_variable _arrived;
    std::condition_variable _wake;
    bool _stopping = false;
    std::vector<Call> _calls;
    std::map<std::string, Behaviour> _behaviours;
    Proto::Config::V6::Resources::Config _config;
    std::string _country;
    std::string _convertedRevenue;
    std::int64_t _conversionValue = 0;

    std::unique_ptr<Config_Service> _configService;
    std::unique_ptr<Country_Service> _countryService;
    std::unique_ptr<Exchange_Service> _exchangeService;
    std::unique_ptr<GDPR_Service> _gdprService;
    std::unique_ptr<Post_Init_Service> _postInitService;
    Pkw::Io::Common::GenericServiceHost _host;
    std::unique_ptr<Pkw::Io::Common::Testing::LoopbackServer> _server;
};

}  // namespace BackendTest
