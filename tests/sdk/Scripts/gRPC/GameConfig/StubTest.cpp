// Every stub method called over a loopback channel. A recording generic
// server answers any path and keeps the one it received, which pins the path
// literal; the server bases are served through the generic host, whose
// answer for a path it does not bind carries a detail, so an empty detail
// shows the base's own handler answered.
#include "sdk/Scripts/gRPC/Analytics/Tracker.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Services/Service_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Country/V1/Services/Service_Country.h"
#include "sdk/Scripts/gRPC/GameConfig/CrossPromo/V1/Services/Service_Cross_Promo.h"
#include "sdk/Scripts/gRPC/GameConfig/Exchange/V1/Services/Service_Exchange.h"
#include "sdk/Scripts/gRPC/GameConfig/GDPR/V1/Services/Service_GDPR.h"
#include "sdk/Scripts/gRPC/GameConfig/PostInit/V2/Services/Service_Post_Init.h"
#include "sdk/Scripts/gRPC/GameConfig/Stepback/V2/Services/Service_Stepback_Config.h"

#include "../WireTestSupport/WireTestSupport.h"
#include "sdk/Scripts/gRPC/Common/GenericServiceHost.h"
#include "sdk/Scripts/gRPC/Common/Testing/BuildMessage.h"
#include "sdk/Scripts/gRPC/Common/Testing/LoopbackServer.h"
#include "sdk/Scripts/gRPC/Common/Testing/RecordingService.h"
#include "sdk/Scripts/gRPC/WireRules/MessageRules.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace Common = Pkw::Io::Common;
namespace PI = Pkw::Io::GameConfig::Proto;
using Common::Testing::LoopbackServer;
using Common::Testing::RecordingService;
using WireTest::Hex;
using namespace std::chrono_literals;

// The four ways to call one stub method: blocking or async, each with separate arguments or with
// one options object. Tests print a form as its number, so 2 in a trace means Async.
enum class Form { Blocking, BlockingWithOptions, Async, AsyncWithOptions };
// Tests loop over this list, and the round-trip test expects exactly four recorded calls, so a new
// form must be added both here and to that count.
constexpr Form kForms[] = {Form::Blocking, Form::BlockingWithOptions, Form::Async, Form::AsyncWithOptions};

// Result of one call in a shape that is the same for every method, whichever form made it and
// whether it returned or threw.
struct Outcome {
    grpc::Status status;
    std::string response;  // encoded, when OK
};

// One stub method with its types erased: messages are kept as encoded bytes and calls as
// std::function, so methods with different request and response types can share one parameterised
// suite.
struct MethodCase {
    std::string name;
    // Written out by hand and not built from the stub's constants, so a change of the stub's path
    // makes the tests fail.
    std::string path;
    std::string request;   // encoded request the case sends
    std::string response;  // encoded response the server gives
    // Makes one call in the given form on the given channel and turns an RpcException into a
    // status.
    std::function<Outcome(std::shared_ptr<grpc::Channel>, Form, const Common::CallOptions&)> call;
    std::function<void(Common::ServiceBinder&)> bindBase;  // binds a default server base
    // Binds the service with a null implementation, which registers its methods without handlers.
    std::function<void(Common::ServiceBinder&)> bindNothing;
    // Taken from the stub, and compared with the service part of the hand-written path.
    std::string serviceName;
    const google::protobuf::ServiceDescriptor* descriptor;
    // Service name as the schema has it. It can differ from the one in the path, as ConfigService
    // does from Service_Config.
    std::string schemaService;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter. Without it, a
// failure would print the raw bytes of the struct.
void PrintTo(const MethodCase& c, std::ostream* os) { *os << c.name; }

// Builds a message from text form. A parse error is recorded as a failure but does not stop the
// caller, because ASSERT cannot be used in a function that returns a value.
template <class T>
T FromText(const char* text) {
    T message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

using TimePoint = std::optional<std::chrono::system_clock::time_point>;

// Builds a case from the stub's types, two texts and four member pointers. Stub, Client and Base
// are given by the caller, while Req and Resp are deduced from the pointers. The overloads differ
// in their parameter count, so each pointer parameter matches just one of them, and a stub that
// lacks one of the four signatures does not compile.
template <class Stub, class Client, class Base, class Req, class Resp>
MethodCase Make(const char* name, const char* path, const char* schemaService, const char* requestText,
                const char* responseText,
                Resp (Client::*blocking)(const Req&, Common::Metadata, TimePoint, Common::CancellationToken) const,
                Resp (Client::*blockingOptions)(const Req&, const Common::CallOptions&) const,
                Common::PendingCall<Resp> (Client::*async)(const Req&, Common::Metadata, TimePoint,
                                                           Common::CancellationToken) const,
                Common::PendingCall<Resp> (Client::*asyncOptions)(const Req&, const Common::CallOptions&) const) {
    MethodCase c;
    c.name = name;
    c.path = path;
    c.schemaService = schemaService;
    const Req request = FromText<Req>(requestText);
    // These encoded forms are what the tests compare: the request with the bytes the server
    // recorded, the response with the bytes the server sends back.
    c.request = request.SerializeAsString();
    c.response = FromText<Resp>(responseText).SerializeAsString();
    c.serviceName = std::string(Stub::ServiceName);
    c.descriptor = Stub::Descriptor();
    // Captures by value, because the case outlives this function: the request and the member
    // pointers must live inside the stored call.
    c.call = [=](std::shared_ptr<grpc::Channel> channel, Form form, const Common::CallOptions& options) {
        Client client(channel);
        try {
            Resp response;
            switch (form) {
                case Form::Blocking:
                    // The options are taken apart into separate arguments, so both overloads run
                    // with the same headers, deadline and token and must give the same outcome.
                    response =
                        (client.*blocking)(request, options.Headers, options.Deadline, options.CancellationToken);
                    break;
                case Form::BlockingWithOptions: response = (client.*blockingOptions)(request, options); break;
                case Form::Async:
                    response =
                        (client.*async)(request, options.Headers, options.Deadline, options.CancellationToken).Result();
                    break;
                case Form::AsyncWithOptions: response = (client.*asyncOptions)(request, options).Result(); break;
            }
            return Outcome{grpc::Status::OK, response.SerializeAsString()};
        } catch (const Common::RpcException& e) {
            // Blocking calls and Result() both have to report failure as an RpcException to end up
            // here. Another exception type would escape and fail the test.
            return Outcome{e.Status(), {}};
        }
    };
    c.bindBase = [](Common::ServiceBinder& binder) {
        // Binding takes only a pointer, and the binder is used after this lambda has returned, so
        // the object must live on. Being static, it is shared by every test that runs this case.
        static Base base;
        Stub::BindService(binder, &base);
    };
    c.bindNothing = [](Common::ServiceBinder& binder) { Stub::BindService(binder, nullptr); };
    return c;
}

// Names each member twice, since every parameter of Make picks its own overload. The order must
// follow Make's last four parameters: for Track it gives &Track, &Track, &TrackAsync, &TrackAsync.
#define CLIENT_CALLS(Stub, Client, Method) \
    &Stub::Client::Method, &Stub::Client::Method, &Stub::Client::Method##Async, &Stub::Client::Method##Async

using PI::Config::V6::Services::Service_Config;
using PI::Country::V1::Services::Service_Country;
using PI::CrossPromo::V1::Services::Service_Cross_Promo;
using PI::Exchange::V1::Services::Service_Exchange;
using PI::GDPR::V1::Services::Service_GDPR;
using PI::PostInit::V2::Services::Service_Post_Init;
using PI::Stepback::V2::Services::Service_Stepback_Config;
using VESTRA::Proto::Tracker;

// One entry per stub method. An empty text means a message with all defaults, which encodes to
// zero bytes: FindMe sends such a request, and PostInit and GiveConsent get such a reply. The
// first argument also becomes part of the test name, so it must be unique.
std::vector<MethodCase> Cases() {
    return {
        Make<Service_Config, Service_Config::Client_Config_Service, Service_Config::Base_Config_Service>(
            "Config_Get", "/gameconfig.v6.config.services.Service_Config/Get", "ConfigService",
            "app_bundle_id: \"com.x\" stepback_config_id: 3 advertising_id: \"a\"",
            "game { values { key: \"k\" value: \"v\" } } thresholds { percentile: \"90\" value: \"1\" }",
            CLIENT_CALLS(Service_Config, Client_Config_Service, Get)),
        Make<Service_Stepback_Config, Service_Stepback_Config::Client_Stepback_Config_Service,
             Service_Stepback_Config::Base_Stepback_Config_Service>(
            "Stepback_GetConfig_Stepback",
            "/gameconfig.v2.stepback.services.Service_Stepback_Config/GetConfig_Stepback", "StepbackConfigService",
            "advertising_id: \"a\" config_id: 7", "config { banner_cpm_thresholds { stepback: 2 cpm: \"0.5\" } }",
            CLIENT_CALLS(Service_Stepback_Config, Client_Stepback_Config_Service, GetConfig_Stepback)),
        Make<Service_Post_Init, Service_Post_Init::Client_Post_Init_Service, Service_Post_Init::Base_Post_Init_Service>(
            "PostInit_PostInit", "/gameconfig.v2.postinit.services.Service_Post_Init/PostInit", "PostInitService",
            "os: \"android\" session_number: 4", "",
            CLIENT_CALLS(Service_Post_Init, Client_Post_Init_Service, PostInit)),
        Make<Service_Post_Init, Service_Post_Init::Client_Post_Init_Service, Service_Post_Init::Base_Post_Init_Service>(
            "PostInit_GetValue_Conversion", "/gameconfig.v2.postinit.services.Service_Post_Init/GetValue_Conversion",
            "PostInitService", "sum_iap_revenue: 1.25 iap_currency: \"USD\"", "value: 12",
            CLIENT_CALLS(Service_Post_Init, Client_Post_Init_Service, GetValue_Conversion)),
        Make<Service_GDPR, Service_GDPR::Client_GDPR_Service, Service_GDPR::Base_GDPR_Service>(
            "GDPR_GiveConsent", "/gameconfig.v1.gdpr.services.Service_GDPR/GiveConsent", "GDPRService",
            "advertising_id: \"a\" ads_consent: true app_bundle_id: \"b\"", "",
            CLIENT_CALLS(Service_GDPR, Client_GDPR_Service, GiveConsent)),
        Make<Service_Exchange, Service_Exchange::Client_Exchange_Service, Service_Exchange::Base_Exchange_Service>(
            "Exchange_Convert", "/gameconfig.v1.exchange.services.Service_Exchange/Convert", "ExchangeService",
            "currency: \"EUR\" revenue: \"1.5\"", "converted_revenue: \"1.62\"",
            CLIENT_CALLS(Service_Exchange, Client_Exchange_Service, Convert)),
        Make<Service_Country, Service_Country::Client_Country_Service, Service_Country::Base_Country_Service>(
            "Country_FindMe", "/gameconfig.v1.country.services.Service_Country/FindMe", "CountryService", "",
            "country: \"DE\"", CLIENT_CALLS(Service_Country, Client_Country_Service, FindMe)),
        Make<Service_Cross_Promo, Service_Cross_Promo::Client_Cross_Promo_Service,
             Service_Cross_Promo::Base_Cross_Promo_Service>(
            "CrossPromo_GetAd", "/gameconfig.v1.crosspromo.services.Service_Cross_Promo/GetAd", "CrossPromoService",
            "app_bundle_id: \"b\" source_app_id: \"s\"", "signature: \"sig\" nonce: \"n\"",
            CLIENT_CALLS(Service_Cross_Promo, Client_Cross_Promo_Service, GetAd)),
        Make<Tracker, Tracker::Client_Tracker, Tracker::Base_Tracker>(
            "Tracker_Track", "/analyticspb.Tracker/Track", "Tracker", "Type: \"launch\" Timestamp: 5", "Success: true",
            CLIENT_CALLS(Tracker, Client_Tracker, Track)),
        Make<Tracker, Tracker::Client_Tracker, Tracker::Base_Tracker>(
            "Tracker_TrackAll", "/analyticspb.Tracker/TrackAll", "Tracker", "Events { Type: \"a\" } Events {}",
            "Success: true", CLIENT_CALLS(Tracker, Client_Tracker, TrackAll)),
    };
}

// Each TEST_P below runs once for every entry of Cases().
class Stubs : public ::testing::TestWithParam<MethodCase> {};

TEST_P(Stubs, CallTheirPathAndRoundTrip) {
    const MethodCase& c = GetParam();
    RecordingService server([&](const RecordingService::Call&) {
        return RecordingService::Reply{grpc::Status::OK, c.response};
    });
    // Declared after the service it serves, so it is destroyed first and the service outlives it.
    // The other tests keep the same order.
    LoopbackServer loopback(server);
    for (Form form : kForms) {
        SCOPED_TRACE(static_cast<int>(form));
        Common::CallOptions options;
        // A header with a value of its own per case, looked for later in what the server received,
        // to show that every form passes metadata on.
        options.Headers = {{"x-case", c.name}};
        // Bounds the wait, so a server that never answers fails the test instead of hanging it.
        options.Deadline = std::chrono::system_clock::now() + 10s;
        const Outcome outcome = c.call(loopback.Channel(), form, options);
        ASSERT_TRUE(outcome.status.ok()) << outcome.status.error_message();
        EXPECT_EQ(Hex(outcome.response), Hex(c.response));
    }
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 4u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.Path, c.path);
        EXPECT_EQ(Hex(call.Request), Hex(c.request));
        // The server may see further metadata that gRPC adds itself, so the loop looks for one
        // matching pair and does not compare the whole list.
        bool sawHeader = false;
        for (const auto& [key, value] : call.Headers) sawHeader |= key == "x-case" && value == c.name;
        EXPECT_TRUE(sawHeader);
    }
    // The path carries the stub's name; the descriptor keeps the schema's.
    EXPECT_EQ(c.path.substr(1, c.path.rfind('/') - 1), c.serviceName);
    // name() is the short name without its package, for example ConfigService, while the path has
    // gameconfig.v6.config.services.Service_Config.
    EXPECT_EQ(c.descriptor->name(), c.schemaService);
}

TEST_P(Stubs, DeadlineShorterThanTheServerGivesDeadlineExceeded) {
    const MethodCase& c = GetParam();
    RecordingService server([&](const RecordingService::Call&) {
        // The server holds its reply for 3 seconds against a deadline of 100 ms, a gap wide enough
        // that a slow machine does not change the result.
        return RecordingService::Reply{grpc::Status::OK, c.response, 3000ms};
    });
    LoopbackServer loopback(server);
    for (Form form : kForms) {
        Common::CallOptions options;
        // A deadline is a point in time, so it is set anew for each form. One set before the loop
        // would already have passed when the second form starts.
        options.Deadline = std::chrono::system_clock::now() + 100ms;
        EXPECT_EQ(c.call(loopback.Channel(), form, options).status.error_code(), grpc::StatusCode::DEADLINE_EXCEEDED)
            << static_cast<int>(form);
    }
}

TEST_P(Stubs, CancellationGivesCancelled) {
    const MethodCase& c = GetParam();
    RecordingService server([&](const RecordingService::Call&) {
        return RecordingService::Reply{grpc::Status::OK, c.response, 3000ms};
    });
    LoopbackServer loopback(server);
    for (Form form : kForms) {
        SCOPED_TRACE(static_cast<int>(form));
        // A new source for each form, because the token of the previous one is already cancelled.
        Common::CancellationTokenSource source;
        Common::CallOptions options;
        // Longer than the server's 3 second delay, so a call that ignored the cancellation would
        // come back OK, and DEADLINE_EXCEEDED could not hide the mistake.
        options.Deadline = std::chrono::system_clock::now() + 10s;
        options.CancellationToken = source.Token();
        // The recording grows across the forms, so the thread waits for one call more than there
        // were: 1 for the first form, 2 for the second. It must be read before the call starts, or
        // the new call could already be counted.
        const std::size_t before = server.Calls().size();
        // Cancelling needs its own thread, since the blocking forms hold this one until the call
        // ends.
        std::thread canceller([&] {
            // Cancel while the server holds the call.
            server.WaitForCalls(before + 1, 5000ms);
            source.Cancel();
        });
        const Outcome outcome = c.call(loopback.Channel(), form, options);
        // Must come before the end of the loop body: the thread uses locals by reference, and
        // destroying a std::thread that is still joinable ends the program.
        canceller.join();
        EXPECT_EQ(outcome.status.error_code(), grpc::StatusCode::CANCELLED);
    }
    // A token cancelled before the call never lets it succeed.
    Common::CancellationTokenSource cancelled;
    cancelled.Cancel();
    Common::CallOptions options;
    options.CancellationToken = cancelled.Token();
    // Here nothing waits for the server, because the token is cancelled before the call is made.
    EXPECT_EQ(c.call(loopback.Channel(), Form::Async, options).status.error_code(), grpc::StatusCode::CANCELLED);
}

TEST_P(Stubs, ServerBaseAnswersUnimplementedWithEmptyDetail) {
    const MethodCase& c = GetParam();
    Common::ServerServiceDefinition definition;
    c.bindBase(definition);
    // Checked before the definition is moved into the host. A base bound at a wrong path would
    // otherwise appear only as UNIMPLEMENTED, the same code that the base itself gives.
    ASSERT_NE(definition.Find(c.path), nullptr) << "bound at the stub's path";
    Common::GenericServiceHost host;
    host.Add(std::move(definition));
    LoopbackServer loopback(host);
    for (Form form : kForms) {
        const Outcome outcome = c.call(loopback.Channel(), form, {});
        EXPECT_EQ(outcome.status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
        // The status code alone cannot tell the two sources apart. The empty message shows that
        // the request reached the base's handler and not the host's fallback.
        EXPECT_EQ(outcome.status.error_message(), "");
    }
}

TEST_P(Stubs, BinderGetsEveryMethodAndNoHandlerWithoutImplementation) {
    const MethodCase& c = GetParam();
    Common::ServerServiceDefinition definition;
    c.bindNothing(definition);
    const auto* entry = definition.Find(c.path);
    ASSERT_NE(entry, nullptr);
    // The entry is there but its handler is empty, so binding without an implementation still
    // lists the method.
    EXPECT_FALSE(entry->Handler);
    // Compares the whole service and not just this case's method: both PostInit cases expect the
    // same count, so a schema method that the stub forgets to bind fails here.
    EXPECT_EQ(static_cast<int>(definition.Entries().size()), c.descriptor->method_count());
}

// Gives readable test names, such as AllStubs/Stubs.CallTheirPathAndRoundTrip/Config_Get.
// GoogleTest accepts only letters, digits and underscores in the last part and rejects duplicates.
INSTANTIATE_TEST_SUITE_P(AllStubs, Stubs, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MethodCase>& test) { return test.param.name; });

// --- behaviour beyond the table --------------------------------------------

TEST(StubHost, UnboundPathAnswersUnimplementedNamingIt) {
    // Declared before the host, which is given handlers bound to it, so it is still alive when the
    // host is destroyed.
    Service_Country::Base_Country_Service base;
    Common::GenericServiceHost host;
    host.Add(Service_Country::BindService(base));
    LoopbackServer loopback(host);
    // The schema's own service name is not a path any stub serves.
    Common::MethodBase schemaPath{Common::MethodType::Unary, "gameconfig.v1.country.services.CountryService", "FindMe"};
    // Calls through the invoker directly, since no stub client can be made to use a path other
    // than its own.
    Common::ChannelCallInvoker invoker(loopback.Channel());
    std::string response;
    const grpc::Status status = invoker.BlockingUnaryCall(schemaPath, {}, {}, "", response);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    EXPECT_NE(status.error_message().find("CountryService/FindMe"), std::string::npos);
}

// An override answers; the other handler of the same base stays unimplemented.
TEST(StubHost, OverriddenHandlerAnswersThroughBindService) {
    // Overrides one of the two handlers. GetValue_Conversion keeps the base's version, which the
    // second call below reaches.
    struct PostInitServer : Service_Post_Init::Base_Post_Init_Service {
        grpc::Status PostInit(const PI::PostInit::V2::Services::Request_Post_Init& request,
                              grpc::CallbackServerContext&, PI::PostInit::V2::Services::Nothing&) override {
            // Runs on the server's side of the call. The test reads the value only after the
            // reply's status has arrived.
            seenOs = request.os();
            return grpc::Status::OK;
        }
        std::string seenOs;
    } implementation;
    Common::GenericServiceHost host;
    host.Add(Service_Post_Init::BindService(implementation));
    LoopbackServer loopback(host);
    Service_Post_Init::Client_Post_Init_Service client(loopback.Channel());

    PI::PostInit::V2::Services::Request_Post_Init request;
    request.set_os("ios");
    const auto reply = client.PostInitAsync(request, {}, std::chrono::system_clock::now() + 10s);
    EXPECT_TRUE(reply.Status().ok()) << reply.Status().error_message();
    EXPECT_EQ(implementation.seenOs, "ios");

    const auto other = client.GetValue_ConversionAsync({});
    EXPECT_EQ(other.Status().error_code(), grpc::StatusCode::UNIMPLEMENTED);
    EXPECT_EQ(other.Status().error_message(), "");
}

TEST(StubClient, WithoutChannelEveryCallFailsAndNewInstanceSharesTheInvoker) {
    // A client built without a channel can still be called. The blocking form throws, while the
    // async form returns a pending call that carries UNIMPLEMENTED, so callers of the two must
    // look for the failure in different places.
    Service_Config::Client_Config_Service detached;
    EXPECT_THROW(detached.Get({}), Common::RpcException);
    EXPECT_EQ(detached.GetAsync({}).Status().error_code(), grpc::StatusCode::UNIMPLEMENTED);

    RecordingService server([](const RecordingService::Call&) {
        // An empty reply is a valid encoding of a response with all defaults, so the call
        // succeeds.
        return RecordingService::Reply{grpc::Status::OK, ""};
    });
    LoopbackServer loopback(server);
    Service_Config::Client_Config_Service client(loopback.Channel());
    // The new client gets the first one's invoker and no channel of its own. Its call reaching the
    // loopback server shows that the shared invoker really carries it.
    const auto copy = client.NewInstance({client.Invoker()});
    EXPECT_EQ(copy->Invoker(), client.Invoker());
    EXPECT_NO_THROW(copy->Get({}, {}, std::chrono::system_clock::now() + 10s));
    // Stops the test unless exactly one call arrived, since the next line reads the first element.
    ASSERT_EQ(server.Calls().size(), 1u);
    EXPECT_EQ(server.Calls()[0].Path, "/gameconfig.v6.config.services.Service_Config/Get");
}

TEST(StubClient, UndecodableReplyFailsTheCall) {
    RecordingService server([](const RecordingService::Call&) {
        // Field 1 announces 5 bytes but only one follows, so the reply is cut short and cannot be
        // parsed.
        return RecordingService::Reply{grpc::Status::OK, WireTest::Bytes("0A 05 61")};
    });
    LoopbackServer loopback(server);
    Service_Country::Client_Country_Service client(loopback.Channel());
    try {
        client.FindMe({}, {}, std::chrono::system_clock::now() + 10s);
        // Reached only if the call returned normally. ADD_FAILURE does not throw, so the handler
        // below cannot swallow it.
        ADD_FAILURE() << "a truncated reply decoded";
    } catch (const Common::RpcException& e) {
        // The server answered OK, so this code comes from the client, which has to turn a decoding
        // error into a failed call and not into an empty response.
        EXPECT_EQ(e.StatusCode(), grpc::StatusCode::INTERNAL);
    }
}

}  // namespace
