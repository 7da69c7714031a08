/*
 * Compares the descriptors built into the generated game-data code with a written listing of each
 * schema file: its package, imports, enums, messages, fields and service methods. Each descriptor
 * comes from a holder class and is paired with the text expected for it, and a shared helper
 * checks the pairs. Direct comparisons at the end then tie individual message classes to their
 * position in a file. No message is encoded and no call is made, so a failure here points to a
 * changed schema and not to a fault in reading or writing.
 */
#include <gtest/gtest.h>

#include "../WireTestSupport/WireTestSupport.h"

#include "sdk/Scripts/gRPC/DataStore/V1/Enums/Reflection_Status.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Resources/Reflection_Store.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Services/Reflection_Currency.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Services/Reflection_Store.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Services/Reflection_Time.h"

namespace {

namespace enums = Pkw::Io::Oru::Proto::Game::V1::Enums;
namespace resources = Pkw::Io::Oru::Proto::Game::V1::Resources;
namespace services = Pkw::Io::Oru::Proto::Game::V1::Services;

// The listing covers what peers must agree on: field numbers and types determine the bytes, and
// the method paths determine where a call is routed. A rename of a package, service or method
// changes its path, so names matter here even when the C++ namespace stays the same. The two are
// not parallel: the time file has package oru.game.v1.time.services, while its C++ types share a
// namespace with the store and currency services, whose package is oru.game.v1.store.services.
TEST(GameDataDescriptors, EveryFileAsListed) {
    // The number in parentheses is a message's zero-based position in its file, and the number
    // before a field is its wire number. The latter may have gaps: Request_Delete_All_I_Ds goes
    // from 1 to 3, and closing the gap would change its encoding. Similar messages also differ in
    // numbering, as bundle_id is field 4 in Request_Get_All_I_Ds but field 2 in
    // Request_Set_All_I_Ds. The texts are raw string literals, so indentation and the final line
    // break belong to them, and reformatting the code around them must leave their lines alone.
    WireTest::CheckDescribed({
        {enums::Reflection_Status::Descriptor(), R"(file game/v1/enums/status.proto package oru.game.v1.store.enums
enum Status: OK=0 FAILED=1 UNKNOWN=2 INVALID_ARGUMENT=3 USER_ID_NOT_FOUND=4 ALREADY_EXISTS=5 NO_CURRENCY=6
enum DataSourceType: User=0 Facebook=1 Apple=2
)"},
        {resources::Reflection_Store::Descriptor(),
         R"(file game/v1/resources/store.proto package oru.game.v1.store.resources
import game/v1/enums/status.proto
message Document (0)
  1 data map<string, string>
message Request_Get_Document (1)
  1 user_id string
  2 bundle_id string
message Response_Get_Document (2)
  1 user_id string
  2 data .oru.game.v1.store.resources.Document
  3 status .oru.game.v1.store.enums.Status
  4 facebook_user_id string
  5 apple_user_id string
message Request_Set_Document (3)
  1 user_id string
  2 timestamp int64
  3 data .oru.game.v1.store.resources.Document
  4 bundle_id string
message Response_Set_Document (4)
  1 status .oru.game.v1.store.enums.Status
message Request_Delete_Document (5)
  1 user_id string
  2 bundle_id string
message Response_Delete_Document (6)
message Request_Set_Facebook_ID (7)
  1 user_id string
  2 facebook_user_id string
  3 bundle_id string
message Response_Set_Facebook_ID (8)
  1 status .oru.game.v1.store.enums.Status
message Request_Set_Apple_ID (9)
  1 user_id string
  2 apple_user_id string
  3 bundle_id string
message Response_Set_Apple_ID (10)
  1 status .oru.game.v1.store.enums.Status
message Request_Get_By_Apple_ID (11)
  1 apple_user_id string
  2 bundle_id string
message Response_Get_By_Apple_ID (12)
  1 apple_user_id string
  2 user_id string
  3 data .oru.game.v1.store.resources.Document
  4 facebook_user_id string
  5 status .oru.game.v1.store.enums.Status
message Request_Get_By_Facebook_ID (13)
  1 facebook_user_id string
  2 bundle_id string
message Response_Get_By_Facebook_ID (14)
  1 facebook_user_id string
  2 user_id string
  3 data .oru.game.v1.store.resources.Document
  4 apple_user_id string
  5 status .oru.game.v1.store.enums.Status
message Request_Get_All_I_Ds (15)
  1 user_id string
  2 apple_id string
  3 facebook_id string
  4 bundle_id string
message Response_Get_All_I_Ds (16)
  1 user_id string
  2 data .oru.game.v1.store.resources.Document
  3 data_type .oru.game.v1.store.enums.DataSourceType
  4 status .oru.game.v1.store.enums.Status
message Request_Set_All_I_Ds (17)
  1 user_id string
  2 bundle_id string
  3 apple_id string
  4 facebook_id string
  5 timestamp int64
  6 data .oru.game.v1.store.resources.Document
message Response_Set_All_I_Ds (18)
  1 status .oru.game.v1.store.enums.Status
message Request_Delete_All_I_Ds (19)
  1 user_id string
  3 apple_id string
  4 facebook_id string
message Response_Delete_All_I_Ds (20)
  1 status .oru.game.v1.store.enums.Status
)"},
        {services::Reflection_Store::Descriptor(),
         R"(file game/v1/services/store.proto package oru.game.v1.store.services
import game/v1/resources/store.proto
service oru.game.v1.store.services.Service_Document_Store
  /oru.game.v1.store.services.Service_Document_Store/GetDocument .oru.game.v1.store.resources.Request_Get_Document -> .oru.game.v1.store.resources.Response_Get_Document
  /oru.game.v1.store.services.Service_Document_Store/SetDocument .oru.game.v1.store.resources.Request_Set_Document -> .oru.game.v1.store.resources.Response_Set_Document
  /oru.game.v1.store.services.Service_Document_Store/DeleteDocument .oru.game.v1.store.resources.Request_Delete_Document -> .oru.game.v1.store.resources.Response_Delete_Document
  /oru.game.v1.store.services.Service_Document_Store/SetFacebookID .oru.game.v1.store.resources.Request_Set_Facebook_ID -> .oru.game.v1.store.resources.Response_Set_Facebook_ID
  /oru.game.v1.store.services.Service_Document_Store/GetByFacebookID .oru.game.v1.store.resources.Request_Get_By_Facebook_ID -> .oru.game.v1.store.resources.Response_Get_By_Facebook_ID
  /oru.game.v1.store.services.Service_Document_Store/SetAppleID .oru.game.v1.store.resources.Request_Set_Apple_ID -> .oru.game.v1.store.resources.Response_Set_Apple_ID
  /oru.game.v1.store.services.Service_Document_Store/GetByAppleID .oru.game.v1.store.resources.Request_Get_By_Apple_ID -> .oru.game.v1.store.resources.Response_Get_By_Apple_ID
  /oru.game.v1.store.services.Service_Document_Store/GetAllIDs .oru.game.v1.store.resources.Request_Get_All_I_Ds -> .oru.game.v1.store.resources.Response_Get_All_I_Ds
  /oru.game.v1.store.services.Service_Document_Store/SetAllIDs .oru.game.v1.store.resources.Request_Set_All_I_Ds -> .oru.game.v1.store.resources.Response_Set_All_I_Ds
  /oru.game.v1.store.services.Service_Document_Store/DeleteAllIDs .oru.game.v1.store.resources.Request_Delete_All_I_Ds -> .oru.game.v1.store.resources.Response_Delete_All_I_Ds
)"},
        {services::Reflection_Currency::Descriptor(),
         R"(file game/v1/services/currency.proto package oru.game.v1.store.services
import game/v1/enums/status.proto
message Request_Get_Pending_Transactions (0)
  1 user_id string
message Response_Pending_Transactions (1)
  1 transactions repeated .oru.game.v1.store.services.Transaction_Pending
  2 status .oru.game.v1.store.enums.Status
message Transaction_Pending (2)
  1 items map<string, string>
  2 submit_timestamp int64
message Request_Submit_Transaction (3)
  1 user_id string
  2 items map<string, string>
message Response_Submit_Transactions (4)
  1 status .oru.game.v1.store.enums.Status
message Request_Acknowledge_Transaction (5)
  1 user_id string
message Response_Acknowledge_Transaction (6)
  1 status .oru.game.v1.store.enums.Status
service oru.game.v1.store.services.Service_Currency
  /oru.game.v1.store.services.Service_Currency/GetTransaction_Pendings .oru.game.v1.store.services.Request_Get_Pending_Transactions -> .oru.game.v1.store.services.Response_Pending_Transactions
  /oru.game.v1.store.services.Service_Currency/SubmitTransaction .oru.game.v1.store.services.Request_Submit_Transaction -> .oru.game.v1.store.services.Response_Submit_Transactions
  /oru.game.v1.store.services.Service_Currency/AcknowledgeTransaction .oru.game.v1.store.services.Request_Acknowledge_Transaction -> .oru.game.v1.store.services.Response_Acknowledge_Transaction
)"},
        {services::Reflection_Time::Descriptor(), R"(file game/v1/services/time.proto package oru.game.v1.time.services
message Nothing (0)
message Time (1)
  1 timestamp int64
service oru.game.v1.time.services.TimeService
  /oru.game.v1.time.services.TimeService/GetTime .oru.game.v1.time.services.Nothing -> .oru.game.v1.time.services.Time
)"},
    });
    // Two holders named Reflection_Store, for two files.
    EXPECT_NE(resources::Reflection_Store::Descriptor(), services::Reflection_Store::Descriptor());
    // Descriptors are unique objects within a pool, so comparing pointers tests identity and not
    // just equal content. The index 16 is the one listed beside Response_Get_All_I_Ds. A message
    // inserted earlier in the file would shift it, and a class bound to the wrong index would
    // describe itself with another message's fields.
    EXPECT_EQ(resources::Response_Get_All_I_Ds::descriptor(),
              resources::Reflection_Store::Descriptor()->message_type(16));
    // Time has index 1 because Nothing comes before it at 0. This class uses the generic name Time
    // inside the services namespace, so the check also confirms that the name resolves to the
    // message of the time file.
    EXPECT_EQ(services::Time::descriptor(), services::Reflection_Time::Descriptor()->message_type(1));
}

}  // namespace
