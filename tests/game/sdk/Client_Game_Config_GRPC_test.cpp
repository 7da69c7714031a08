// The backend client against a real server on 127.0.0.1: where each call goes, how long it may
// take, and what the retry loop and the circuit breaker do with failures.
#include "sdk/Scripts/Internal/Client_Game_Config_GRPC.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/outside/Journal.h"
#include "engine/outside/RemoteConfig.h"
#include "sdk/Scripts/Core/VESTRA.h"

namespace {

using namespace std::chrono_literals;
using Engine::LogLevel;
using VESTRA::Internal::Address_Backend;

// Walks a table of texts through Parse and then checks Target, which writes an address back as
// text. The rules the rows pin down: a text without a port gets 443, a port must be a whole number
// from 1 to 65535, and an IPv6 host with a port needs brackets.
TEST(Address_Backend_test, ReadsHostAndPortAndKnowsTheLoopback) {
    struct Case {
        const char* text;
        std::optional<std::string> host;  // absent: the text does not read
        int port;
        bool loopback;
    };
    const Case cases[] = {
        {"127.0.0.1:50051", "127.0.0.1", 50051, true},
        {"127.8.9.10:1", "127.8.9.10", 1, true},
        {"localhost:8080", "localhost", 8080, true},
        {"LocalHost:8080", "LocalHost", 8080, true},
        {"[::1]:65535", "::1", 65535, true},
        {"config.example.com", "config.example.com", 443, false},
        {"config.example.com:8443", "config.example.com", 8443, false},
        {"10.0.0.7:50051", "10.0.0.7", 50051, false},
        {"128.0.0.1:50051", "128.0.0.1", 50051, false},
        {"127.1:50051", "127.1", 50051, false},
        {"[::ffff:127.0.0.1]:80", "::ffff:127.0.0.1", 80, false},
        {"", std::nullopt, 0, false},
        {":50051", std::nullopt, 0, false},
        {"host:", std::nullopt, 0, false},
        {"host:0", std::nullopt, 0, false},
        {"host:65536", std::nullopt, 0, false},
        {"host:12ab", std::nullopt, 0, false},
        {"::1:80", std::nullopt, 0, false},
        {"[::1]80", std::nullopt, 0, false},
        {"bad host:80", std::nullopt, 0, false},
        {"host/path:80", std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        const auto address = Address_Backend::Parse(c.text);
        // A fatal check, since the lines below dereference the expected host, which is absent in
        // the rows that must not parse.
        ASSERT_EQ(address.has_value(), c.host.has_value()) << c.text;
        // Rows that must be refused end here, so their port 0 and false are fillers that are not
        // compared.
        if (!address) continue;
        EXPECT_EQ(address->Host, *c.host) << c.text;
        EXPECT_EQ(address->Port, c.port) << c.text;
        EXPECT_EQ(address->IsLoopback, c.loopback) << c.text;
    }
    // Parse strips the brackets from Host, so Target has to put them back; without them the port
    // would run into the IPv6 address.
    EXPECT_EQ(Address_Backend::Parse("[::1]:7")->Target(), "[::1]:7");
    EXPECT_EQ(Address_Backend::Parse("config.example.com")->Target(), "config.example.com:443");
}

class ClientTest : public BackendFixture {};

// Pins the six constants on their own. The next test writes the same durations into its table, so
// a changed deadline has to be changed in both places.
TEST_F(ClientTest, DeadlinesAreTheClientsOwn) {
    EXPECT_EQ(Client::kGetConfigDeadline, 7s);
    EXPECT_EQ(Client::kFindMeDeadline, 5s);
    EXPECT_EQ(Client::kConvertDeadline, 10s);
    EXPECT_EQ(Client::kGiveConsentDeadline, 10s);
    EXPECT_EQ(Client::kGetValueConversionDeadline, 10s);
    EXPECT_EQ(Client::kPostInitDeadline, 10s);
}

// A backend that never answers: each call goes out on its path and is cut when its deadline on
// the SDK's clock has passed. The clock is set back so that the deadline falls a quarter second
// from now in real time; the server sees the deadline the client sent.
TEST_F(ClientTest, EachCallGoesToItsPathAndASilentBackendIsCutAtItsDeadline) {
    struct Case {
        const char* name;
        const char* path;
        std::chrono::seconds deadline;
        // Kept as a function and not called while the table is built, because the deadline is
        // counted from the SDK clock at the moment the call starts and the clock is set separately
        // for each case.
        std::function<void()> start;
        LogLevel level;
        const char* failure;  // part of the line the cut call writes
    };
    const std::vector<Case> cases = {
        {"configuration", Server::kGetConfig, 7s, [] { Config().Fetch(); }, LogLevel::Info,
         "[DEBUG]VESTRA/RequestGameConfigAsync: GameConfig request failed with Status(StatusCode=4, "
         "Detail=\"Deadline Exceeded\")"},
        {"country", Server::kFindMe, 5s, [] { Config().FindMe(); }, LogLevel::Warning,
         "[WARN]VESTRA/FindMe: The country lookup failed: Status(StatusCode=4"},
        {"currency", Server::kConvert, 10s, [] { Config().ConvertCurrency("EUR", 1.25, [](double) {}); },
         LogLevel::Exception, "Status(StatusCode=4"},
        {"consent", Server::kGiveConsent, 10s, [] { Config().GDPRSetConsent(true); }, LogLevel::Info,
         "[DEBUG]VESTRA/GiveConsent: Status(StatusCode=4"},
        {"conversion value", Server::kGetValueConversion, 10s,
         [] {
             // Set inside the case, just before the call that goes with it, so the cases ahead of
             // it run without this value.
             Outside::RemoteConfig::Test::SetValue("enable_cvt", "1");
             Config().GetAndSetValue_Conversion();
         },
         LogLevel::Info, "[DEBUG]VESTRA/GetAndSetValue_Conversion: Status(StatusCode=4"},
        {"post-init", Server::kPostInit, 10s, [] { Config().PostInitWithRetry({}); }, LogLevel::Warning,
         "RPC: Exception: DeadlineExceeded - Deadline Exceeded - Status(StatusCode=4"},
    };
    // The real time each call has left. It is long enough for the request to reach the server and
    // short enough that six cut calls do not slow the suite.
    constexpr auto kLeft = 250ms;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _server->SetBehaviour(c.path, {.Silent = true});
        // For the 7 s case the clock goes back 6.75 s. The client then computes (now - 6.75 s) + 7
        // s, which is 0.25 s from now in real time.
        SetClockBehind(c.deadline - kLeft);
        _log->Clear();
        // Counted before the start so that the wait below needs a new arrival and cannot be
        // satisfied by an earlier call on the same path.
        const auto before = _server->Calls(c.path).size();
        c.start();
        ASSERT_TRUE(RunUntil([&] { return _server->Calls(c.path).size() > before; }));
        const auto call = _server->Calls(c.path).back();
        // Measured at the server from arrival to the received deadline, so it should come out
        // between 100 and 300 ms. A client that used the real clock would show several seconds
        // here, and one that sent a different deadline would miss the window too.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(call.Deadline - call.Arrived);
        EXPECT_GT(left, kLeft - 150ms) << "deadline = the SDK clock's now + " << c.deadline.count() << " s";
        EXPECT_LT(left, kLeft + 50ms);
        // The server stays silent, so the passing of the deadline is what ends the call and writes
        // this line.
        ASSERT_TRUE(RunUntil([&] { return Logged(c.level, c.failure); })) << "no line with: " << c.failure;
        Config().OnApplicationQuit();  // ends the post-init loop before the next case
        // Quitting cancels the backend work, so the store is initialised again before the next
        // case starts a call.
        Config().Init();
    }
}

// Follows replies from the server to what the SDK does with them: a stored country code, a
// callback with the converted amount, and the fields of the consent request.
TEST_F(ClientTest, RepliesReachTheirOperations) {
    _server->SetCountry("TR");
    Config().FindMe();
    ASSERT_TRUE(RunUntil([&] { return Logged(LogLevel::Info, "[DEBUG]VESTRA/FindMe: Set user country to TR"); }));
    EXPECT_EQ(VESTRA::Core::VESTRA::ExistingInstance()->UserCountryCode, "TR");

    _server->SetConvertedRevenue("3.5");
    // Optional, so that "not called yet" can be told apart from a callback that delivers 0.
    std::optional<double> converted;
    Config().ConvertCurrency("EUR", 3.25, [&](double amount) { converted = amount; });
    ASSERT_TRUE(RunUntil([&] { return converted.has_value(); }));
    // 3.25 and 3.5 have exact binary forms, so the text on the wire and the double compare equal
    // without a tolerance.
    EXPECT_EQ(*converted, 3.5);
    const auto request = _server->LastRequest<Client::Request_Convert>(Server::kConvert);
    EXPECT_EQ(request.currency(), "EUR");
    EXPECT_EQ(request.revenue(), "3.25");
    EXPECT_TRUE(
        Logged(LogLevel::Info, "[DEBUG]VESTRA/ConvertCurrency: Converting currency from EUR to USD rev: $3.25"));
    EXPECT_TRUE(Logged(LogLevel::Info, "[DEBUG]VESTRA/ConvertCurrency: Converted: 3.5"));

    // An empty amount answers nothing and logs nothing past the first line.
    _server->SetConvertedRevenue("");
    // Drops the lines of the first conversion, so the count of one below covers the second
    // conversion alone.
    _log->Clear();
    bool called = false;
    Config().ConvertCurrency("EUR", 1, [&](double) { called = true; });
    // The server counts calls from the start of the test. The first conversion was call 1, so this
    // waits for the second one to arrive.
    ASSERT_TRUE(_server->WaitForCalls(2, 3s, Server::kConvert));
    // A callback that must not happen can only be shown by giving the reply time to come in and be
    // handled.
    RunFor(0.5);
    EXPECT_FALSE(called);
    EXPECT_EQ(_log->Lines().size(), 1u);

    Config().GDPRSetConsent(false);
    ASSERT_TRUE(_server->WaitForCalls(1, 3s, Server::kGiveConsent));
    const auto consent = _server->LastRequest<Client::Request_Give_Consent>(Server::kGiveConsent);
    EXPECT_FALSE(consent.ads_consent());
    EXPECT_EQ(consent.app_bundle_id(), "com.vorn.game");
    EXPECT_EQ(consent.advertising_id(), "00000000-0000-0000-0000-000000000000") << "no id yet: the zero id";
}

TEST_F(ClientTest, WithoutAnAddressEveryCallFailsAtOnceAndTheFetchEndsByItsErrorPath) {
    Client::SetAddressForRun("");
    // An address set for the run takes effect when the client is initialised, so each change of
    // address in these tests is followed by Init.
    Config().GrpcClient().Init();
    EXPECT_FALSE(Config().GrpcClient().IsOpen());
    int fetched = 0;
    auto subscription = Config().GameConfigFetched.Subscribe([&] { ++fetched; });
    Config().Fetch();
    Config().FindMe();
    ASSERT_TRUE(RunUntil([&] { return fetched > 0; }));
    // The flag is set on failure too, so code that waits for the configuration carries on without
    // a backend.
    EXPECT_TRUE(Config().GameConfigInitialized);
    ASSERT_TRUE(Config().CachedConfig_Optin.has_value());
    // The server sent nothing, so this opt-in record with one configuration and one text was put
    // there by the error path.
    EXPECT_EQ(Config().CachedConfig_Optin->configs_size(), 1);
    EXPECT_EQ(Config().CachedConfig_Optin->texts_size(), 1);
    EXPECT_TRUE(Logged(LogLevel::Warning, "[WARN]VESTRA/OnGetGameConfigError: GameConfig fetch failed"));
    EXPECT_EQ(_log->Count(LogLevel::Warning), 2) << "the failed fetch and the failed country lookup, once each";
    EXPECT_TRUE(_server->Calls().empty());
    // Leaves time for a second raise of the event, which the count below would show.
    RunFor(0.5);
    EXPECT_EQ(fetched, 1);
}

TEST_F(ClientTest, AnAddressThatDoesNotReadLeavesTheBackendClosed) {
    // 99999 is above the highest port, 65535, so the text does not parse. Unlike the test above,
    // this one expects an error line that quotes the address.
    Client::SetAddressForRun("127.0.0.1:99999");
    Config().GrpcClient().Init();
    EXPECT_FALSE(Config().GrpcClient().IsOpen());
    EXPECT_TRUE(Logged(LogLevel::Error, "[ERROR]VESTRA/Init: The backend address '127.0.0.1:99999' is not HOST:PORT"));
}

// The same plaintext server, reached by an address that is not loopback by the client's rule, is
// reached over TLS: the handshake fails and nothing arrives.
TEST_F(ClientTest, AnyOtherHostThanLoopbackIsReachedOverTls) {
    // A plain socket first checks that the mapped address reaches the server at all. If it did
    // not, the client would also report status 14, and the test would pass without any TLS
    // handshake having been tried.
    const int probe = socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 mapped{};
    mapped.sin6_family = AF_INET6;
    mapped.sin6_port = htons(static_cast<std::uint16_t>(_server->Port()));
    inet_pton(AF_INET6, "::ffff:127.0.0.1", &mapped.sin6_addr);
    const bool reachable = probe >= 0 && connect(probe, reinterpret_cast<sockaddr*>(&mapped), sizeof mapped) == 0;
    // A failed socket call returns -1, which must not be passed to close. The probe is gone before
    // the client connects.
    if (probe >= 0) close(probe);
    if (!reachable) GTEST_SKIP() << "this machine has no IPv4-mapped IPv6 loopback";

    Client::SetAddressForRun("[::ffff:127.0.0.1]:" + std::to_string(_server->Port()));
    Config().GrpcClient().Init();
    ASSERT_TRUE(Config().GrpcClient().IsOpen());
    EXPECT_FALSE(Config().GrpcClient().OpenAddress()->IsLoopback);
    // Set before the TLS attempt, so that a call that did get through would produce a country and
    // not the expected failure.
    _server->SetCountry("TR");
    Config().FindMe();
    // 14 is gRPC's UNAVAILABLE, the status for a connection that could not be set up.
    ASSERT_TRUE(RunUntil([&] { return Logged(LogLevel::Warning, "The country lookup failed: Status(StatusCode=14"); }));
    EXPECT_TRUE(_server->Calls().empty());

    // The control half: same server and same country, with only the address changed. Its success
    // shows that the failure above came from the choice of transport.
    Client::SetAddressForRun(_server->Address());
    Config().GrpcClient().Init();
    Config().FindMe();
    ASSERT_TRUE(RunUntil([&] { return Logged(LogLevel::Info, "Set user country to TR"); })) << "plaintext on loopback";
}

// Three failed attempts open the circuit for 5 s: the attempt in between fails at once without a
// call, the one after the break is the trial, and its success closes the circuit again.
TEST_F(ClientTest, PostInitRetriesEveryThreeSecondsBehindTheCircuitBreaker) {
    _server->SetBehaviour(Server::kPostInit, {.Status = grpc::Status(grpc::StatusCode::UNAVAILABLE, "down")});
    Config().PostInitWithRetry({});
    // Counts arrivals at the server, not rounds of the loop. An attempt the open circuit refuses
    // therefore does not raise it.
    auto attempts = [&] { return _server->Calls(Server::kPostInit).size(); };
    ASSERT_TRUE(_server->WaitForCalls(1, 3s, Server::kPostInit));
    // The first attempt goes out at about 0 s and the next is due at 3 s, so at 2.5 s there must
    // still be one.
    RunFor(2.5);
    EXPECT_EQ(attempts(), 1u) << "3 s between attempts";
    RunFor(4.0);  // attempts at 3 and 6 s: the third failure opens the circuit
    ASSERT_TRUE(RunUntil([&] { return attempts() == 3; }));
    ASSERT_TRUE(RunUntil([&] {
        return Logged(LogLevel::Warning,
                      "RPC: Exception: Unavailable - down - Status(StatusCode=14, Detail=\"down\") "
                      "- Retrying 3");
    }));
    // Brings the run to about 9.7 s. The circuit opened at about 6 s and stays open until about 11
    // s, so the attempt at 9 s falls inside the break.
    RunFor(3.2);  // the attempt at 9 s meets the open circuit
    EXPECT_EQ(attempts(), 3u);
    EXPECT_TRUE(Logged(LogLevel::Warning, "RPC: Exception: The circuit is now open and is not allowing calls."));
    EXPECT_FALSE(Logged(LogLevel::Warning, "RPC: Half-open"));

    // The server recovers while the circuit is still open, so the trial call is the first one to
    // see it.
    _server->SetBehaviour(Server::kPostInit, {});
    RunFor(3.0);  // at 12 s the break is over: one trial, and it succeeds
    ASSERT_TRUE(RunUntil([&] { return Logged(LogLevel::Warning, "[WARN]VESTRA/Init: RPC: Closing the circuit"); }));
    EXPECT_TRUE(Logged(LogLevel::Warning, "[WARN]VESTRA/Init: RPC: Half-open: Next call decides if we continue"));
    EXPECT_EQ(attempts(), 4u);
    // Longer than two retry intervals, so a loop that was still running would have made further
    // calls.
    RunFor(7.0);
    EXPECT_EQ(attempts(), 4u) << "a success ends the loop";
    EXPECT_EQ(Outside::Journal::Last("RetryForever", "Done")->Args[1], "succeeded");
}

TEST_F(ClientTest, QuitEndsThePostInitPauseAtOnce) {
    _server->SetBehaviour(Server::kPostInit, {.Status = grpc::Status(grpc::StatusCode::UNAVAILABLE, "down")});
    Config().PostInitWithRetry({});
    // Waits for the first failure, after which the loop is in its 3 s pause.
    ASSERT_TRUE(RunUntil([&] { return Logged(LogLevel::Warning, "Retrying 1"); }));
    RunFor(1.0);
    Config().OnApplicationQuit();
    // About 2 s of the pause are left at this point. A loop that is done after 0.1 s was woken by
    // the quit and did not simply reach the end of its wait.
    RunFor(0.1);
    const auto done = Outside::Journal::Last("RetryForever", "Done");
    ASSERT_TRUE(done) << "the loop ends within the pause";
    EXPECT_EQ(done->Args[1], "cancelled");
    // Room for three more attempts at 3 s each; the count must stay at the one made before the
    // quit.
    RunFor(10.0);
    EXPECT_EQ(_server->Calls(Server::kPostInit).size(), 1u);
}

}  // namespace
