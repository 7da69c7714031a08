/*
 * Checks the gRPC stubs of the cloudbuild service and the app.v1 app service. Two functions list
 * every expected method with its call path, and the same lists feed both the descriptor checks and
 * the calls over loopback, so a method is added in one place.
 */
#include <gtest/gtest.h>

#include "../WireTestSupport/StubCalls.h"

#include "sdk/Scripts/gRPC/Orvo/App/AppService.h"
#include "sdk/Scripts/gRPC/Orvo/V1/Services/Service_Cloudbuild.h"

namespace {

using Pkw::Io::Orvo::App::V1::AppService;
using Pkw::Io::Orvo::V1::Services::Service_Cloudbuild;

// Each path is a slash, the full service name, a slash and the method name; a server finds the
// method by that exact text.
std::vector<WireTest::StubCall<Service_Cloudbuild>> CloudbuildCalls() {
    using S = Service_Cloudbuild;
    return {
        WIRE_STUB_CALL(S, GetAppleAccounts, "/pkw.io.orvo.proto.v1.services.Service_Cloudbuild/GetAppleAccounts"),
        WIRE_STUB_CALL(S, GetUnityVersions, "/pkw.io.orvo.proto.v1.services.Service_Cloudbuild/GetUnityVersions"),
        WIRE_STUB_CALL(S, GetCloudbuildYAML, "/pkw.io.orvo.proto.v1.services.Service_Cloudbuild/GetCloudbuildYAML"),
    };
}

// The rows follow the order of the service's methods in its descriptor, from GetAppNames to
// PutAppAdUnit.
std::vector<WireTest::StubCall<AppService>> AppCalls() {
    using S = AppService;
    return {
        WIRE_STUB_CALL(S, GetAppNames, "/app.v1.AppService/GetAppNames"),
        WIRE_STUB_CALL(S, GetApp, "/app.v1.AppService/GetApp"),
        WIRE_STUB_CALL(S, GetAppUANetworkIDs, "/app.v1.AppService/GetAppUANetworkIDs"),
        WIRE_STUB_CALL(S, GetAppMonetizationNetworkIDs, "/app.v1.AppService/GetAppMonetizationNetworkIDs"),
        WIRE_STUB_CALL(S, GetAppStoreIDs, "/app.v1.AppService/GetAppStoreIDs"),
        WIRE_STUB_CALL(S, GetAppAdUnits, "/app.v1.AppService/GetAppAdUnits"),
        WIRE_STUB_CALL(S, CreateApp, "/app.v1.AppService/CreateApp"),
        WIRE_STUB_CALL(S, PutApp, "/app.v1.AppService/PutApp"),
        WIRE_STUB_CALL(S, PutUAID, "/app.v1.AppService/PutUAID"),
        WIRE_STUB_CALL(S, PutMonetizationID, "/app.v1.AppService/PutMonetizationID"),
        WIRE_STUB_CALL(S, PutAppStoreID, "/app.v1.AppService/PutAppStoreID"),
        WIRE_STUB_CALL(S, PutAppAdUnit, "/app.v1.AppService/PutAppAdUnit"),
    };
}

TEST(AppRegistryStubs, ServiceNamesAndDescriptors) {
    // Compares text, not pointers, as the name is a C string.
    EXPECT_STREQ(Service_Cloudbuild::service_full_name(), "pkw.io.orvo.proto.v1.services.Service_Cloudbuild");
    EXPECT_STREQ(AppService::service_full_name(), "app.v1.AppService");
    WireTest::CheckServiceDescriptor(CloudbuildCalls());
    WireTest::CheckServiceDescriptor(AppCalls());
}

// Builds its own list, so the tests share no state and can run alone.
TEST(AppRegistryStubs, CloudbuildCallsOverLoopback) { WireTest::CheckStubCalls(CloudbuildCalls()); }
TEST(AppRegistryStubs, AppApiCallsOverLoopback) { WireTest::CheckStubCalls(AppCalls()); }

}  // namespace
