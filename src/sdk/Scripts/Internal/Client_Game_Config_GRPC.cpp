/*
 * Reads the backend address, opens one gRPC channel to it and sends the SDK's calls over that
 * channel. Init clears the old clients and channel, parses the configured text, picks credentials
 * by whether the host is loopback, and builds the service clients on the new channel. Each call
 * first checks that its client exists, then waits for the pending call to complete and takes its
 * result. FindMe, ConvertCurrency, GetValue_Conversion and PostInit pass failures to the awaiting
 * caller, while the configuration and consent calls catch and log them.
 */
#include "sdk/Scripts/Internal/Client_Game_Config_GRPC.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/core/CancellationToken.h"
#include "engine/core/Tasks.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Data/Settings.h"

namespace VESTRA::Internal {

namespace {

namespace Proto = Pkw::Io::GameConfig::Proto;
using Pkw::Io::Common::PendingCall;

Core::Log& Logger() { return Core::Log::Instance(); }

// One process-wide value shared by all instances; an empty text means that no address was set for
// this run.
std::string& AddressForRun() {
    static std::string address;
    return address;
}

std::runtime_error NotOpen() { return std::runtime_error("The game-configuration backend is not open"); }

// The limit of five digits keeps std::stoi within the range of int. The port is written before the
// range check, so "70000" returns false but leaves 70000 in it, and the caller must then drop the
// result.
bool IsPortText(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    port = std::stoi(text);
    return port >= 1 && port <= 65535;
}

// Decides by the text alone, without a name lookup, so another name that resolves to this machine
// does not count as loopback.
bool IsLoopbackHost(const std::string& host) {
    std::string lower = host;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "localhost" || lower == "::1") return true;
    // Dotted IPv4 whose first part is 127.
    int parts = 0;
    std::size_t start = 0;
    std::string first;
    // The bound includes the end of the text, so a trailing dot gives one more, empty part and
    // "127.0.0.1." is refused.
    while (start <= lower.size()) {
        std::size_t dot = lower.find('.', start);
        if (dot == std::string::npos) dot = lower.size();
        const std::string part = lower.substr(start, dot - start);
        // The length and digit checks come before std::stoi, which would throw on a part that is
        // no number.
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            std::stoi(part) > 255)
            return false;
        if (parts == 0) first = part;
        ++parts;
        start = dot + 1;
    }
    // Short forms such as "127.1" have only two parts and do not count.
    return parts == 4 && std::stoi(first) == 127;
}

// Resumes on the main thread once the call has its outcome; the reply or the failure.
template <class TResponse>
Engine::Task<TResponse> Await(PendingCall<TResponse> pending) {
    // The lambda holds its own copy of the pending call, and Result is read only after IsCompleted
    // has turned true.
    auto completed = [pending] { return pending.IsCompleted(); };
    co_await Engine::Tasks::WaitUntil(completed);
    co_return pending.Result();
}

}  // namespace

// Rethrows the stored exception to get at its type; the pointer must not be null, because
// std::rethrow_exception requires a real exception.
std::string Client_Game_Config_GRPC::FailureText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// address

std::optional<Address_Backend> Address_Backend::Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    Address_Backend address;
    std::string portText;
    // For "[::1]:8443" the closing bracket is at index 4, so Host becomes "::1" without brackets
    // and portText becomes "8443".
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string::npos) return std::nullopt;
        address.Host = text.substr(1, close - 1);
        const std::string rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            portText = rest.substr(1);
            if (portText.empty()) return std::nullopt;
        }
    } else {
        const std::size_t colon = text.find(':');
        if (colon != std::string::npos && text.find(':', colon + 1) != std::string::npos)
            return std::nullopt;  // an IPv6 host needs its brackets
        // Without a colon the count is npos, which takes the whole text as the host.
        address.Host = text.substr(0, colon);
        if (colon != std::string::npos) {
            portText = text.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
    }
    if (address.Host.empty()) return std::nullopt;
    if (std::any_of(address.Host.begin(), address.Host.end(),
                    [](unsigned char c) { return std::isspace(c) || c == '/' || c == '[' || c == ']'; }))
        return std::nullopt;
    // An empty portText here means that no port was given, so Port keeps its 443; a colon with
    // nothing after it was refused above.
    if (!portText.empty() && !IsPortText(portText, address.Port)) return std::nullopt;
    address.IsLoopback = IsLoopbackHost(address.Host);
    return address;
}

// Host is stored without brackets, so a colon in it marks an IPv6 address: "::1" with port 8443
// gives "[::1]:8443".
std::string Address_Backend::Target() const {
    const bool v6 = Host.find(':') != std::string::npos;
    return (v6 ? "[" + Host + "]" : Host) + ":" + std::to_string(Port);
}

// set-up

Client_Game_Config_GRPC::Client_Game_Config_GRPC()
    : _credentials(grpc::SslCredentials(grpc::SslCredentialsOptions())) {}

Client_Game_Config_GRPC::~Client_Game_Config_GRPC() = default;

void Client_Game_Config_GRPC::SetAddressForRun(std::string address) { AddressForRun() = std::move(address); }

std::string Client_Game_Config_GRPC::ConfiguredAddress() {
    if (!AddressForRun().empty()) return AddressForRun();
    return Data::Settings::Instance().BackendAddress;
}

// The old clients and channel go first, so an empty or unreadable address leaves the backend
// closed instead of still using the previous one.
void Client_Game_Config_GRPC::Init() {
    _client.reset();
    _crossClient.reset();
    _exchangeClient.reset();
    _countryClient.reset();
    _postInitClient.reset();
    _gdprClient.reset();
    _connection.reset();
    _address.reset();

    const std::string text = ConfiguredAddress();
    if (text.empty()) {
        Logger().Debug("No backend address is set; the game goes on with its defaults", "Init");
        return;
    }
    auto address = Address_Backend::Parse(text);
    if (!address) {
        Logger().Error("The backend address '" + text + "' is not HOST:PORT; the backend stays closed", "Init");
        return;
    }
    // Only a backend on this machine may be reached in the clear.
    const auto credentials = address->IsLoopback ? grpc::InsecureChannelCredentials() : _credentials;
    // Creating the channel does not wait for a connection; an unreachable backend shows up as a
    // failure of the calls.
    _connection = grpc::CreateChannel(address->Target(), credentials);
    _address = address;
    _client = std::make_unique<Proto::Config::V6::Services::Service_Config::Client_Config_Service>(_connection);
    _crossClient =
        std::make_unique<Proto::CrossPromo::V1::Services::Service_Cross_Promo::Client_Cross_Promo_Service>(_connection);
    _exchangeClient =
        std::make_unique<Proto::Exchange::V1::Services::Service_Exchange::Client_Exchange_Service>(_connection);
    _countryClient =
        std::make_unique<Proto::Country::V1::Services::Service_Country::Client_Country_Service>(_connection);
    _postInitClient =
        std::make_unique<Proto::PostInit::V2::Services::Service_Post_Init::Client_Post_Init_Service>(_connection);
    _gdprClient = std::make_unique<Proto::GDPR::V1::Services::Service_GDPR::Client_GDPR_Service>(_connection);
}

// Builds the time point from Unix milliseconds, so the deadline follows Clock_Utc and not a direct
// reading of the system clock.
Client_Game_Config_GRPC::Deadline Client_Game_Config_GRPC::DeadlineIn(std::chrono::seconds duration) {
    return Deadline(std::chrono::milliseconds(Core::Clock_Utc::NowUnixMs())) + duration;
}

// calls

void Client_Game_Config_GRPC::RequestGameConfigAsync(Request_Get_Config request,
                                                     std::function<void(const Config&)> onResponse,
                                                     std::function<void()> onError) {
    RunGetConfig(std::move(request), std::move(onResponse), std::move(onError)).Forget();
}

// Takes its parameters by value because the coroutine can outlive the call that started it.
Engine::Task<> Client_Game_Config_GRPC::RunGetConfig(Request_Get_Config request,
                                                     std::function<void(const Config&)> onResponse,
                                                     std::function<void()> onError) {
    std::exception_ptr failure;
    try {
        // Thrown inside the try, so a closed backend ends in onError like a failed call.
        if (!_client) throw NotOpen();
        const Config config = co_await Await(_client->GetAsync(request, {}, DeadlineIn(kGetConfigDeadline)));
        if (onResponse) onResponse(config);
    } catch (const Engine::OperationCanceledException&) {
        // The runtime is shutting down: nobody is left to hear the outcome.
        throw;
    } catch (...) {
        // Kept for after the handler, so an exception from onError is not caught again by this
        // method.
        failure = std::current_exception();
    }
    if (!failure) co_return;
    Logger().Debug("GameConfig request failed with " + FailureText(failure), "RequestGameConfigAsync");
    if (onError) onError();
}

Engine::Task<Client_Game_Config_GRPC::Response_Find_Me> Client_Game_Config_GRPC::FindMe() {
    if (!_countryClient) throw NotOpen();
    co_return co_await Await(_countryClient->FindMeAsync(Request_Find_Me{}, {}, DeadlineIn(kFindMeDeadline)));
}

Engine::Task<Client_Game_Config_GRPC::Response_Convert> Client_Game_Config_GRPC::ConvertCurrency(
    Request_Convert request) {
    if (!_exchangeClient) throw NotOpen();
    co_return co_await Await(_exchangeClient->ConvertAsync(request, {}, DeadlineIn(kConvertDeadline)));
}

Engine::Task<Client_Game_Config_GRPC::Value_Conversion> Client_Game_Config_GRPC::GetValue_Conversion(
    Request_Get_Conversion_Value request) {
    if (!_postInitClient) throw NotOpen();
    co_return co_await Await(
        _postInitClient->GetValue_ConversionAsync(request, {}, DeadlineIn(kGetValueConversionDeadline)));
}

// The caller passes the deadline as a point in time, so each new attempt needs a freshly computed
// one.
Engine::Task<> Client_Game_Config_GRPC::PostInit(Request_Post_Init request, Pkw::Io::Common::Metadata headers,
                                                 Deadline deadline) {
    if (!_postInitClient) throw NotOpen();
    co_await Await(_postInitClient->PostInitAsync(request, std::move(headers), deadline));
}

void Client_Game_Config_GRPC::GiveConsent(Request_Give_Consent request) { RunGiveConsent(std::move(request)).Forget(); }

// No callback tells the caller about the outcome; apart from cancellation, a failure ends in the
// debug line.
Engine::Task<> Client_Game_Config_GRPC::RunGiveConsent(Request_Give_Consent request) {
    std::exception_ptr failure;
    try {
        if (!_gdprClient) throw NotOpen();
        co_await Await(_gdprClient->GiveConsentAsync(request, {}, DeadlineIn(kGiveConsentDeadline)));
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) Logger().Debug(FailureText(failure), "GiveConsent");
}

Engine::Task<> Client_Game_Config_GRPC::Quit() { co_return; }

}  // namespace VESTRA::Internal
