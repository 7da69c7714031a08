// The descriptor pool against the schema tables: every file under its import
// path with its package, imports, messages, fields and services in order, and
// each Reflection_ holder and code-level alias pointing at the right one.
#include "sdk/Scripts/gRPC/Analytics/Reflection_Analytics.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Gdpr.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Optin.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Services/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V4/Resources/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V4/Services/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V5/Resources/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V5/Resources/Reflection_Morvek.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V5/Services/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Resources/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Resources/Reflection_Morvek.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V6/Services/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Country/V1/Services/Reflection_Country.h"
#include "sdk/Scripts/gRPC/GameConfig/CrossPromo/V1/Services/Reflection_Promo.h"
#include "sdk/Scripts/gRPC/GameConfig/Exchange/V1/Services/Reflection_Exchange.h"
#include "sdk/Scripts/gRPC/GameConfig/GDPR/V1/Services/Reflection_Gdpr.h"
#include "sdk/Scripts/gRPC/GameConfig/PostInit/V1/Services/Reflection_Postinit.h"
#include "sdk/Scripts/gRPC/GameConfig/PostInit/V2/Services/Reflection_Postinit.h"
#include "sdk/Scripts/gRPC/GameConfig/Stepback/V1/Resources/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Stepback/V1/Services/Reflection_Config_Service.h"
#include "sdk/Scripts/gRPC/GameConfig/Stepback/V2/Resources/Reflection_Config.h"
#include "sdk/Scripts/gRPC/GameConfig/Stepback/V2/Services/Reflection_Config_Service.h"

#include "../WireTestSupport/WireTestSupport.h"
#include "SchemaTables.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace PI = Pkw::Io::GameConfig::Proto;
using google::protobuf::DescriptorPool;
using google::protobuf::FileDescriptor;
using WireTest::Describe;

// Compares the text that Describe makes from each linked descriptor with the text stored for the
// same path, so a schema change has to be made in both places.
TEST(DescriptorListing, EveryFileMatchesItsTable) {
    const auto tables = ReadSchemaTables();
    // Stops the test if the count is off, because the loop below visits only the tables it was
    // given and a missing one would otherwise go unnoticed.
    ASSERT_EQ(tables.size(), 23u) << "22 game-configuration files and the collector";
    // Counts top-level messages of the game-configuration files only; the collector's are left
    // out.
    int messages = 0;
    for (const auto& [path, expected] : tables) {
        // Adds the path to any failure in this iteration, since the checks below do not print it
        // themselves.
        SCOPED_TRACE(path);
        // Found by import path in the generated pool, without naming any of its types.
        const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(path);
        // A null file means the path is not registered in the generated pool, through a wrong path
        // or a file that was not linked in. The assertion ends the whole test here, so later
        // tables are not compared, but the code below never dereferences null.
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Describe(file), expected);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It lets gameconfig/config/v3/services/config.proto through and rejects
        // analytics/analytics.proto.
        if (path.rfind("gameconfig/", 0) == 0) messages += file->message_type_count();
    }
    // The total agrees with the type list further down: 13 messages for config V3, 3 for V4, 4
    // each for V5 and V6, 6 for each stepback version, 4 for each postinit version, and 2 each for
    // gdpr, exchange, country and crosspromo. Adding a message to one of these files means raising
    // this number, its schema table and that list together.
    EXPECT_EQ(messages, 52);
}

// Ties the C++ holder classes to their files. Several holders share the name Reflection_Config and
// differ only by namespace, so an include or alias that points at the wrong version would still
// compile; the path check catches it.
TEST(DescriptorListing, ReflectionHoldersGiveTheirFiles) {
    // Keys are import paths, which cannot be worked out from the namespaces. Exchange and country
    // sit directly under v1 although their holders live in a Services namespace, while promo.proto
    // does have a services directory. The 23 entries are the 22 game-configuration files plus the
    // collector.
    const std::map<std::string, const FileDescriptor*> holders = {
        {"gameconfig/config/v3/resources/gdpr.proto", PI::Config::V3::Resources::Reflection_Gdpr::Descriptor()},
        {"gameconfig/config/v3/resources/optin.proto", PI::Config::V3::Resources::Reflection_Optin::Descriptor()},
        {"gameconfig/config/v3/resources/config.proto", PI::Config::V3::Resources::Reflection_Config::Descriptor()},
        {"gameconfig/config/v3/services/config.proto", PI::Config::V3::Services::Reflection_Config::Descriptor()},
        {"gameconfig/config/v4/resources/config.proto", PI::Config::V4::Resources::Reflection_Config::Descriptor()},
        {"gameconfig/config/v4/services/config.proto", PI::Config::V4::Services::Reflection_Config::Descriptor()},
        {"gameconfig/config/v5/resources/config.proto", PI::Config::V5::Resources::Reflection_Config::Descriptor()},
        {"gameconfig/config/v5/resources/morvek.proto", PI::Config::V5::Resources::Reflection_Morvek::Descriptor()},
        {"gameconfig/config/v5/services/config.proto", PI::Config::V5::Services::Reflection_Config::Descriptor()},
        {"gameconfig/config/v6/resources/config.proto", PI::Config::V6::Resources::Reflection_Config::Descriptor()},
        {"gameconfig/config/v6/resources/morvek.proto", PI::Config::V6::Resources::Reflection_Morvek::Descriptor()},
        {"gameconfig/config/v6/services/config.proto", PI::Config::V6::Services::Reflection_Config::Descriptor()},
        {"gameconfig/stepback/v1/resources/config.proto", PI::Stepback::V1::Resources::Reflection_Config::Descriptor()},
        {"gameconfig/stepback/v1/services/config_service.proto",
         PI::Stepback::V1::Services::Reflection_Config_Service::Descriptor()},
        {"gameconfig/stepback/v2/resources/config.proto", PI::Stepback::V2::Resources::Reflection_Config::Descriptor()},
        {"gameconfig/stepback/v2/services/config_service.proto",
         PI::Stepback::V2::Services::Reflection_Config_Service::Descriptor()},
        {"gameconfig/postinit/v1/services/postinit.proto",
         PI::PostInit::V1::Services::Reflection_Postinit::Descriptor()},
        {"gameconfig/postinit/v2/services/postinit.proto",
         PI::PostInit::V2::Services::Reflection_Postinit::Descriptor()},
        {"gameconfig/gdpr/v1/services/gdpr.proto", PI::GDPR::V1::Services::Reflection_Gdpr::Descriptor()},
        {"gameconfig/exchange/v1/exchange.proto", PI::Exchange::V1::Services::Reflection_Exchange::Descriptor()},
        {"gameconfig/country/v1/country.proto", PI::Country::V1::Services::Reflection_Country::Descriptor()},
        {"gameconfig/crosspromo/v1/services/promo.proto", PI::CrossPromo::V1::Services::Reflection_Promo::Descriptor()},
        {"analytics/analytics.proto", VESTRA::Proto::Reflection_Analytics::Descriptor()},
    };
    for (const auto& [path, file] : holders) {
        // Guards the name() call on the next line; a null holder ends the test and reports its
        // path.
        ASSERT_NE(file, nullptr) << path;
        // Catches a holder that returns a valid descriptor of some other file, such as V5 where V6
        // was meant.
        EXPECT_EQ(file->name(), path);
        // Pointers are compared on purpose. A pool holds one descriptor per file, so equal
        // addresses prove that the holder uses the generated pool and not a second copy with the
        // same name.
        EXPECT_EQ(file, DescriptorPool::generated_pool()->FindFileByName(path)) << path;
    }
}

// Each code-level name stands for the schema type at its declaration index.
TEST(DescriptorListing, CodeLevelNamesStandForTheirSchemaTypes) {
    // One expectation per C++ message type: the descriptor reached through the code-level name,
    // and where the schema says it must be.
    struct Case {
        const google::protobuf::Descriptor* type;
        // Package-qualified, because short names repeat: Nothing, Config and GetConfigRequest each
        // occur in several packages.
        const char* fullName;
        // Position among the top-level messages of the declaring file, counted from 0. It restarts
        // with each file, so one namespace can hold several types with index 0.
        int index;
    };
    namespace R3 = PI::Config::V3::Resources;
    // Two naming differences show in the rows. Some code-level names reorder the schema's words,
    // as Response_Consent does for ConsentResponse and Threshold_CPM for CPMThreshold. The
    // packages also put the version before the area, so PI::Config::V3::Resources matches
    // gameconfig.v3.config.resources. The R3 rows come from three files, which is why their index
    // runs 0 to 3, then 0 to 5, then 0 to 1. Threshold has index 0 next to GameConfig for the same
    // reason: it is declared in a different file.
    const std::vector<Case> cases = {
        {R3::Localization::descriptor(), "gameconfig.v3.config.resources.Localization", 0},
        {R3::Consent::descriptor(), "gameconfig.v3.config.resources.Consent", 1},
        {R3::History::descriptor(), "gameconfig.v3.config.resources.History", 2},
        {R3::Response_Consent::descriptor(), "gameconfig.v3.config.resources.ConsentResponse", 3},
        {R3::DataButton::descriptor(), "gameconfig.v3.config.resources.DataButton", 0},
        {R3::DataExtra::descriptor(), "gameconfig.v3.config.resources.DataExtra", 1},
        {R3::Data::descriptor(), "gameconfig.v3.config.resources.Data", 2},
        {R3::Config_Optin::descriptor(), "gameconfig.v3.config.resources.OptinConfig", 3},
        {R3::OptinText::descriptor(), "gameconfig.v3.config.resources.OptinText", 4},
        {R3::Optin::descriptor(), "gameconfig.v3.config.resources.Optin", 5},
        {R3::GameConfig::descriptor(), "gameconfig.v3.config.resources.GameConfig", 0},
        {R3::Config::descriptor(), "gameconfig.v3.config.resources.Config", 1},
        {PI::Config::V3::Services::Request_Get_Config::descriptor(), "gameconfig.v3.config.services.GetConfigRequest",
         0},
        {PI::Config::V4::Resources::GameConfig::descriptor(), "gameconfig.v4.config.resources.GameConfig", 0},
        {PI::Config::V4::Resources::Config::descriptor(), "gameconfig.v4.config.resources.Config", 1},
        {PI::Config::V4::Services::Request_Get_Config::descriptor(), "gameconfig.v4.config.services.GetConfigRequest",
         0},
        {PI::Config::V5::Resources::GameConfig::descriptor(), "gameconfig.v5.config.resources.GameConfig", 0},
        {PI::Config::V5::Resources::Config::descriptor(), "gameconfig.v5.config.resources.Config", 1},
        {PI::Config::V5::Resources::Threshold::descriptor(), "gameconfig.v5.config.resources.Threshold", 0},
        {PI::Config::V5::Services::Request_Get_Config::descriptor(), "gameconfig.v5.config.services.GetConfigRequest",
         0},
        {PI::Config::V6::Resources::GameConfig::descriptor(), "gameconfig.v6.config.resources.GameConfig", 0},
        {PI::Config::V6::Resources::Config::descriptor(), "gameconfig.v6.config.resources.Config", 1},
        {PI::Config::V6::Resources::Threshold::descriptor(), "gameconfig.v6.config.resources.Threshold", 0},
        {PI::Config::V6::Services::Request_Get_Config::descriptor(), "gameconfig.v6.config.services.GetConfigRequest",
         0},
        {PI::Stepback::V1::Resources::Config::descriptor(), "gameconfig.v1.stepback.resources.Config", 0},
        {PI::Stepback::V1::Resources::Threshold_CPM::descriptor(), "gameconfig.v1.stepback.resources.CPMThreshold", 1},
        {PI::Stepback::V2::Resources::Config::descriptor(), "gameconfig.v2.stepback.resources.Config", 0},
        {PI::Stepback::V2::Resources::Threshold_CPM::descriptor(), "gameconfig.v2.stepback.resources.CPMThreshold", 1},
        {PI::Stepback::V1::Services::Request_Get_Stepback_Config::descriptor(),
         "gameconfig.v1.stepback.services.GetStepbackConfigRequest", 0},
        {PI::Stepback::V1::Services::Response_Get_Stepback_Config::descriptor(),
         "gameconfig.v1.stepback.services.GetStepbackConfigResponse", 1},
        {PI::Stepback::V1::Services::Request_Create_Stepback_Config::descriptor(),
         "gameconfig.v1.stepback.services.CreateStepbackConfigRequest", 2},
        {PI::Stepback::V1::Services::Response_Create_Stepback_Config::descriptor(),
         "gameconfig.v1.stepback.services.CreateStepbackConfigResponse", 3},
        {PI::Stepback::V2::Services::Request_Get_Stepback_Config::descriptor(),
         "gameconfig.v2.stepback.services.GetStepbackConfigRequest", 0},
        {PI::Stepback::V2::Services::Response_Get_Stepback_Config::descriptor(),
         "gameconfig.v2.stepback.services.GetStepbackConfigResponse", 1},
        {PI::Stepback::V2::Services::Request_Create_Stepback_Config::descriptor(),
         "gameconfig.v2.stepback.services.CreateStepbackConfigRequest", 2},
        {PI::Stepback::V2::Services::Response_Create_Stepback_Config::descriptor(),
         "gameconfig.v2.stepback.services.CreateStepbackConfigResponse", 3},
        {PI::PostInit::V1::Services::Request_Post_Init::descriptor(), "gameconfig.v1.postinit.services.PostInitRequest",
         0},
        {PI::PostInit::V1::Services::Nothing::descriptor(), "gameconfig.v1.postinit.services.Nothing", 1},
        {PI::PostInit::V1::Services::Request_Get_Conversion_Value::descriptor(),
         "gameconfig.v1.postinit.services.GetConversionValueRequest", 2},
        {PI::PostInit::V1::Services::Value_Conversion::descriptor(), "gameconfig.v1.postinit.services.ConversionValue",
         3},
        {PI::PostInit::V2::Services::Request_Post_Init::descriptor(), "gameconfig.v2.postinit.services.PostInitRequest",
         0},
        {PI::PostInit::V2::Services::Nothing::descriptor(), "gameconfig.v2.postinit.services.Nothing", 1},
        {PI::PostInit::V2::Services::Request_Get_Conversion_Value::descriptor(),
         "gameconfig.v2.postinit.services.GetConversionValueRequest", 2},
        {PI::PostInit::V2::Services::Value_Conversion::descriptor(), "gameconfig.v2.postinit.services.ConversionValue",
         3},
        {PI::GDPR::V1::Services::Request_Give_Consent::descriptor(), "gameconfig.v1.gdpr.services.GiveConsentRequest",
         0},
        {PI::GDPR::V1::Services::Nothing::descriptor(), "gameconfig.v1.gdpr.services.Nothing", 1},
        {PI::Exchange::V1::Services::Request_Convert::descriptor(), "gameconfig.v1.exchange.services.ConvertRequest",
         0},
        {PI::Exchange::V1::Services::Response_Convert::descriptor(), "gameconfig.v1.exchange.services.ConvertResponse",
         1},
        {PI::Country::V1::Services::Request_Find_Me::descriptor(), "gameconfig.v1.country.services.FindMeRequest", 0},
        {PI::Country::V1::Services::Response_Find_Me::descriptor(), "gameconfig.v1.country.services.FindMeResponse", 1},
        {PI::CrossPromo::V1::Services::Request_Get_Ad::descriptor(), "gameconfig.v1.crosspromo.services.GetAdRequest",
         0},
        {PI::CrossPromo::V1::Services::Response_Get_Ad::descriptor(), "gameconfig.v1.crosspromo.services.GetAdResponse",
         1},
        {VESTRA::Proto::Device::descriptor(), "analyticspb.Device", 0},
        {VESTRA::Proto::AppInfo::descriptor(), "analyticspb.AppInfo", 1},
        {VESTRA::Proto::Attribution_Install::descriptor(), "analyticspb.InstallAttribution", 2},
        {VESTRA::Proto::Location::descriptor(), "analyticspb.Location", 3},
        {VESTRA::Proto::Event::descriptor(), "analyticspb.Event", 4},
        {VESTRA::Proto::Events::descriptor(), "analyticspb.Events", 5},
        {VESTRA::Proto::Response_Event::descriptor(), "analyticspb.EventResponse", 6},
    };
    // Uses expectations that do not stop the test, so one run reports all the rows that disagree.
    for (const auto& c : cases) {
        // Needs no extra message, since a mismatch already prints both names.
        EXPECT_EQ(c.type->full_name(), c.fullName);
        // Fails when messages are reordered in the schema, even if the names still match.
        // Inserting a type at the top of a file shifts the index of those after it.
        EXPECT_EQ(c.type->index(), c.index) << c.fullName;
        // Looks the type up again through its own file. This also shows that it is a top-level
        // message, because the index of a nested type counts within its parent and would lead to a
        // different descriptor.
        EXPECT_EQ(c.type, c.type->file()->message_type(c.index)) << c.fullName;
    }
}

// The stepback id is reached through free functions and a constant whose names differ from the
// schema's stepback_config_id. This test holds the two spellings to one field.
TEST(DescriptorListing, RenamedAccessorKeepsItsSchemaField) {
    namespace S6 = PI::Config::V6::Services;
    EXPECT_EQ(S6::Config_StepbackIdFieldNumber, 9);
    // Searching by the constant, not by name, proves that the number belongs to the expected
    // field; the name is then checked separately.
    const auto* field = S6::Request_Get_Config::descriptor()->FindFieldByNumber(S6::Config_StepbackIdFieldNumber);
    // The descriptor lookup returns null for an undeclared number, and the lines below dereference
    // the result.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->name(), "stepback_config_id");
    // The JSON name is the lower camel case form of the schema name, so JSON keys follow the
    // schema and not the C++ helper names.
    EXPECT_EQ(field->json_name(), "stepbackConfigId");
    S6::Request_Get_Config request;
    // Writes through the helper and reads back through both the generated accessor and the helper.
    // A value other than 0 is needed, because 0 is also what an untouched field returns and a
    // setter that did nothing would pass.
    S6::SetConfig_StepbackId(request, 42);
    EXPECT_EQ(request.stepback_config_id(), 42);
    EXPECT_EQ(S6::Config_StepbackId(request), 42);
    // The older versions use the same number 9. Only their constants are checked here; the read
    // and write helpers are exercised for V6 alone.
    EXPECT_EQ(PI::Config::V3::Services::Config_StepbackIdFieldNumber, 9);
    EXPECT_EQ(PI::Config::V4::Services::Config_StepbackIdFieldNumber, 9);
    EXPECT_EQ(PI::Config::V5::Services::Config_StepbackIdFieldNumber, 9);
}

}  // namespace
