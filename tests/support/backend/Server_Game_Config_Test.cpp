/*
 * Routes every call of five gRPC services through one shared method, Answer, which logs the call,
 * holds it back as its path's behaviour asks and returns the status. The service that owns the
 * call then copies the current canned reply out of the server object. Test code changes replies
 * and behaviours and reads the log while handlers run, so one mutex guards all of that state. The
 * destructor raises a stop flag first, so that calls still being held let go before the listening
 * server is torn down.
 */
#include "Server_Game_Config_Test.h"

#include <utility>

namespace BackendTest {

// Holds a plain reference back to the server object, which owns it through a unique_ptr, so the
// reference stays valid for the service's whole life. The other four service classes follow the
// same pattern.
class Server_Game_Config_Test::Config_Service final
    : public Proto::Config::V6::Services::Service_Config::Base_Config_Service {
public:
    explicit Config_Service(Server_Game_Config_Test& server) : _server(server) {}
    grpc::Status Get(const Proto::Config::V6::Services::Request_Get_Config& request,
                     grpc::CallbackServerContext& context, Proto::Config::V6::Resources::Config& response) override {
        // Answer comes before the lock because it takes the same non-recursive mutex itself;
        // locking first would deadlock. Fetching the reply afterwards also means that a config set
        // while the call was being delayed is the one returned.
        const grpc::Status status = _server.Answer(kGetConfig, request, context);
        std::lock_guard lock(_server._mutex);
        // A copy made under the lock, so a SetConfig running at the same moment cannot be seen
        // half done. The reply is filled whatever the status is.
        response = _server._config;
        return status;
    }

private:
    Server_Game_Config_Test& _server;
};

class Server_Game_Config_Test::Country_Service final
    : public Proto::Country::V1::Services::Service_Country::Base_Country_Service {
public:
    explicit Country_Service(Server_Game_Config_Test& server) : _server(server) {}
    grpc::Status FindMe(const Proto::Country::V1::Services::Request_Find_Me& request,
                        grpc::CallbackServerContext& context,
                        Proto::Country::V1::Services::Response_Find_Me& response) override {
        const grpc::Status status = _server.Answer(kFindMe, request, context);
        std::lock_guard lock(_server._mutex);
        // Read after the wait, so a delayed call reports the country as it stands when the call is
        // released, not when it arrived.
        response.set_country(_server._country);
        return status;
    }

private:
    Server_Game_Config_Test& _server;
};

class Server_Game_Config_Test::Exchange_Service final
    : public Proto::Exchange::V1::Services::Service_Exchange::Base_Exchange_Service {
public:
    explicit Exchange_Service(Server_Game_Config_Test& server) : _server(server) {}
    grpc::Status Convert(const Proto::Exchange::V1::Services::Request_Convert& request,
                         grpc::CallbackServerContext& context,
                         Proto::Exchange::V1::Services::Response_Convert& response) override {
        const grpc::Status status = _server.Answer(kConvert, request, context);
        std::lock_guard lock(_server._mutex);
        response.set_converted_revenue(_server._convertedRevenue);
        return status;
    }

private:
    Server_Game_Config_Test& _server;
};

class Server_Game_Config_Test::GDPR_Service final : public Proto::GDPR::V1::Services::Service_GDPR::Base_GDPR_Service {
public:
    explicit GDPR_Service(Server_Game_Config_Test& server) : _server(server) {}
    grpc::Status GiveConsent(const Proto::GDPR::V1::Services::Request_Give_Consent& request,
                             grpc::CallbackServerContext& context, Proto::GDPR::V1::Services::Nothing&) override {
        // The reply type carries nothing, so there is no shared value to read and no second lock
        // to take.
        return _server.Answer(kGiveConsent, request, context);
    }

private:
    Server_Game_Config_Test& _server;
};

class Server_Game_Config_Test::Post_Init_Service final
    : public Proto::PostInit::V2::Services::Service_Post_Init::Base_Post_Init_Service {
public:
    explicit Post_Init_Service(Server_Game_Config_Test& server) : _server(server) {}
    grpc::Status PostInit(const Proto::PostInit::V2::Services::Request_Post_Init& request,
                          grpc::CallbackServerContext& context, Proto::PostInit::V2::Services::Nothing&) override {
        return _server.Answer(kPostInit, request, context);
    }
    grpc::Status GetValue_Conversion(const Proto::PostInit::V2::Services::Request_Get_Conversion_Value& request,
                                     grpc::CallbackServerContext& context,
                                     Proto::PostInit::V2::Services::Value_Conversion& response) override {
        const grpc::Status status = _server.Answer(kGetValueConversion, request, context);
        std::lock_guard lock(_server._mutex);
        // This value starts at 0, so a test that never calls SetConversionValue gets 0 back.
        response.set_value(_server._conversionValue);
        return status;
    }

private:
    Server_Game_Config_Test& _server;
};

// The services are created first because the host binds to them by reference, and the server is
// built last from a host that already has all five bindings. The members are declared in the same
// order, so destruction runs the other way round.
Server_Game_Config_Test::Server_Game_Config_Test()
    : _configService(std::make_unique<Config_Service>(*this)),
      _countryService(std::make_unique<Country_Service>(*this)),
      _exchangeService(std::make_unique<Exchange_Service>(*this)),
      _gdprService(std::make_unique<GDPR_Service>(*this)),
      _postInitService(std::make_unique<Post_Init_Service>(*this)) {
    namespace S = Proto;
    _host.Add(S::Config::V6::Services::Service_Config::BindService(*_configService));
    _host.Add(S::Country::V1::Services::Service_Country::BindService(*_countryService));
    _host.Add(S::Exchange::V1::Services::Service_Exchange::BindService(*_exchangeService));
    _host.Add(S::GDPR::V1::Services::Service_GDPR::BindService(*_gdprService));
    _host.Add(S::PostInit::V2::Services::Service_Post_Init::BindService(*_postInitService));
    _server = std::make_unique<Pkw::Io::Common::Testing::LoopbackServer>(_host);
}

Server_Game_Config_Test::~Server_Game_Config_Test() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex so that a handler between its check and its wait cannot miss the
        // change.
        _stopping = true;
    }
    _wake.notify_all();
    // Resetting the server here, in the body, ends it while the mutex, the condition variables and
    // the services that its handlers use still exist. Without the stop flag above, a Silent call
    // with no deadline would stay held in Answer.
    _server.reset();
}

std::string Server_Game_Config_Test::Address() const { return "127.0.0.1:" + std::to_string(Port()); }

void Server_Game_Config_Test::SetConfig(Proto::Config::V6::Resources::Config config) {
    std::lock_guard lock(_mutex);
    _config = std::move(config);
}

void Server_Game_Config_Test::SetCountry(std::string country) {
    std::lock_guard lock(_mutex);
    _country = std::move(country);
}

void Server_Game_Config_Test::SetConvertedRevenue(std::string text) {
    std::lock_guard lock(_mutex);
    _convertedRevenue = std::move(text);
}

void Server_Game_Config_Test::SetConversionValue(std::int64_t value) {
    std::lock_guard lock(_mutex);
    _conversionValue = value;
}

void Server_Game_Config_Test::SetBehaviour(const std::string& path, Behaviour behaviour) {
    std::lock_guard lock(_mutex);
    // Replaces any earlier behaviour for the path. Calls already waiting keep the copy they took
    // on arrival.
    _behaviours[path] = std::move(behaviour);
}

std::vector<Server_Game_Config_Test::Call> Server_Game_Config_Test::Calls() const {
    std::lock_guard lock(_mutex);
    // Returns a copy, so the caller can walk it without the lock while further calls arrive.
    return _calls;
}

std::vector<Server_Game_Config_Test::Call> Server_Game_Config_Test::Calls(const std::string& path) const {
    std::lock_guard lock(_mutex);
    std::vector<Call> matching;
    for (const auto& call : _calls)
        if (call.Path == path) matching.push_back(call);
    return matching;
}

// Counts from the server's construction, since the log is not cleared: with two calls already
// logged, waiting for one returns at once, and waiting for the next needs a count of 3. A count of
// 0 is true immediately.
bool Server_Game_Config_Test::WaitForCalls(std::size_t count, std::chrono::milliseconds timeout,
                                           const std::string& path) const {
    std::unique_lock lock(_mutex);
    return _arrived.wait_for(lock, timeout, [&] {
        std::size_t seen = 0;
        for (const auto& call : _calls)
            if (path.empty() || call.Path == path) ++seen;
        return seen >= count;
    });
}

grpc::Status Server_Game_Config_Test::Answer(const std::string& path, const google::protobuf::Message& request,
                                             grpc::CallbackServerContext& context) {
    // One lock covers the logging, the behaviour lookup and the checks; wait_for gives it up
    // during each slice, so other calls and the setters can proceed meanwhile.
    std::unique_lock lock(_mutex);
    // Logged before any waiting, so WaitForCalls also sees calls that are delayed, silent or later
    // cancelled.
    _calls.push_back(Call{path, request.SerializeAsString(), std::chrono::system_clock::now(), context.deadline()});
    _arrived.notify_all();
    // Looked up with count first so that an unknown path does not add an entry; it gets the
    // default, which answers OK without delay.
    const Behaviour behaviour = _behaviours.count(path) ? _behaviours[path] : Behaviour{};
    // Held back in short slices: a call the client gave up on is let go at once.
    const auto until = std::chrono::steady_clock::now() + behaviour.Delay;
    // With no delay this is true at the first check and nothing waits. With a 12 ms delay the 5 ms
    // slices end at roughly 5, 10 and 15 ms, so the answer leaves at about 15 ms. A Silent call
    // ignores the time limit and leaves only by stopping or cancellation.
    auto released = [&] {
        return _stopping || context.IsCancelled() || (!behaviour.Silent && std::chrono::steady_clock::now() >= until);
    };
    while (!released()) _wake.wait_for(lock, std::chrono::milliseconds(5));
    // Checked again because the loop has several ways out; a stopped or cancelled call gets
    // CANCELLED even if its behaviour names another status.
    if (_stopping || context.IsCancelled()) return grpc::Status(grpc::StatusCode::CANCELLED, "the call ended first");
    return behaviour.Status;
}

}  // namespace BackendTest
