#pragma once

#include "app/v1/app.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Orvo::App::V1 {

/// Descriptor holder of app/v1/app.proto.
using Reflection_App = ::Pkw::Io::Wire::Reflection_File<"app/v1/app.proto">;

// The generated types of app/v1/app.proto, in declaration order.
using Request_Get_App_Names = ::app::v1::Request_Get_App_Names;
using Request_Get_App_Store_I_Ds = ::app::v1::Request_Get_App_Store_I_Ds;
using Request_Get_App_UA_Network_I_Ds = ::app::v1::Request_Get_App_UA_Network_I_Ds;
using Request_Get_App_Monetization_Network_I_Ds = ::app::v1::Request_Get_App_Monetization_Network_I_Ds;
using Request_Get_App_Ad_Units = ::app::v1::Request_Get_App_Ad_Units;
using Request_Get_App = ::app::v1::Request_Get_App;
using Request_Create_App = ::app::v1::Request_Create_App;
using Request_Put_App = ::app::v1::Request_Put_App;
using Request_Put_UAID = ::app::v1::Request_Put_UAID;
using Request_Put_Monetization_ID = ::app::v1::Request_Put_Monetization_ID;
using Request_Put_App_Store_ID = ::app::v1::Request_Put_App_Store_ID;
using Request_Put_App_Ad_Unit = ::app::v1::Request_Put_App_Ad_Unit;
using AppName = ::app::v1::AppName;
using ID_App_Network = ::app::v1::ID_App_Network;
using AppStoreID = ::app::v1::AppStoreID;
using AppAdUnit = ::app::v1::AppAdUnit;
using Response_Get_App_Names = ::app::v1::Response_Get_App_Names;
using Response_Get_App = ::app::v1::Response_Get_App;
using Response_Get_App_UA_Network_I_Ds = ::app::v1::Response_Get_App_UA_Network_I_Ds;
using Response_Get_App_Monetization_Network_I_Ds = ::app::v1::Response_Get_App_Monetization_Network_I_Ds;
using Response_Get_App_Store_I_Ds = ::app::v1::Response_Get_App_Store_I_Ds;
using Response_Get_App_Ad_Units = ::app::v1::Response_Get_App_Ad_Units;
using Response_Create_App = ::app::v1::Response_Create_App;
using Response_Put_App = ::app::v1::Response_Put_App;
using Response_Put_UAID = ::app::v1::Response_Put_UAID;
using Response_Put_Monetization_ID = ::app::v1::Response_Put_Monetization_ID;
using Response_Put_App_Store_ID = ::app::v1::Response_Put_App_Store_ID;
using Response_Put_App_Ad_Unit = ::app::v1::Response_Put_App_Ad_Unit;

}  // namespace Pkw::Io::Orvo::App::V1
