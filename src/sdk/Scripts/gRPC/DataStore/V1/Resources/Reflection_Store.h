#pragma once

#include "game/v1/resources/store.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Oru::Proto::Game::V1::Resources {

/// Descriptor holder of game/v1/resources/store.proto.
using Reflection_Store = ::Pkw::Io::Wire::Reflection_File<"game/v1/resources/store.proto">;

// The generated types of game/v1/resources/store.proto, in declaration order.
using Document = ::oru::game::v1::store::resources::Document;
using Request_Get_Document = ::oru::game::v1::store::resources::Request_Get_Document;
using Response_Get_Document = ::oru::game::v1::store::resources::Response_Get_Document;
using Request_Set_Document = ::oru::game::v1::store::resources::Request_Set_Document;
using Response_Set_Document = ::oru::game::v1::store::resources::Response_Set_Document;
using Request_Delete_Document = ::oru::game::v1::store::resources::Request_Delete_Document;
using Response_Delete_Document = ::oru::game::v1::store::resources::Response_Delete_Document;
using Request_Set_Facebook_ID = ::oru::game::v1::store::resources::Request_Set_Facebook_ID;
using Response_Set_Facebook_ID = ::oru::game::v1::store::resources::Response_Set_Facebook_ID;
using Request_Set_Apple_ID = ::oru::game::v1::store::resources::Request_Set_Apple_ID;
using Response_Set_Apple_ID = ::oru::game::v1::store::resources::Response_Set_Apple_ID;
using Request_Get_By_Apple_ID = ::oru::game::v1::store::resources::Request_Get_By_Apple_ID;
using Response_Get_By_Apple_ID = ::oru::game::v1::store::resources::Response_Get_By_Apple_ID;
using Request_Get_By_Facebook_ID = ::oru::game::v1::store::resources::Request_Get_By_Facebook_ID;
using Response_Get_By_Facebook_ID = ::oru::game::v1::store::resources::Response_Get_By_Facebook_ID;
using Request_Get_All_I_Ds = ::oru::game::v1::store::resources::Request_Get_All_I_Ds;
using Response_Get_All_I_Ds = ::oru::game::v1::store::resources::Response_Get_All_I_Ds;
using Request_Set_All_I_Ds = ::oru::game::v1::store::resources::Request_Set_All_I_Ds;
using Response_Set_All_I_Ds = ::oru::game::v1::store::resources::Response_Set_All_I_Ds;
using Request_Delete_All_I_Ds = ::oru::game::v1::store::resources::Request_Delete_All_I_Ds;
using Response_Delete_All_I_Ds = ::oru::game::v1::store::resources::Response_Delete_All_I_Ds;

}  // namespace Pkw::Io::Oru::Proto::Game::V1::Resources
