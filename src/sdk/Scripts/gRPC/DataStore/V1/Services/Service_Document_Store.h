#pragma once

#include "game/v1/services/store.grpc.pb.h"
#include "sdk/Scripts/gRPC/DataStore/V1/Services/Reflection_Store.h"

namespace Pkw::Io::Oru::Proto::Game::V1::Services {

/// Stub of oru.game.v1.store.services.Service_Document_Store: calls go to
/// "/oru.game.v1.store.services.Service_Document_Store/<method>".
using Service_Document_Store = ::oru::game::v1::store::services::Service_Document_Store;
/// Server base: a call that no override handles answers UNIMPLEMENTED with an empty detail.
using Base_Document_Store_Service = Service_Document_Store::Service;
/// Client: blocking, asynchronous and callback forms of every call.
using Client_Document_Store_Service = Service_Document_Store::Stub;

}  // namespace Pkw::Io::Oru::Proto::Game::V1::Services
