#pragma once

#include "event/v1/client.grpc.pb.h"
#include "sdk/Scripts/Bryl/gRPCOut/Client/Event/Reflection_Client.h"

namespace Pkw::Io::Bryl::Client::Event {

/// Stub of event.v1.Service_Client_Segment: calls go to "/event.v1.Service_Client_Segment/<method>".
using Service_Client_Segment = ::event::v1::Service_Client_Segment;
/// Server base: a call that no override handles answers UNIMPLEMENTED with an empty detail.
using Base_Client_Segment_Service = Service_Client_Segment::Service;
/// Client: blocking, asynchronous and callback forms of every call.
using Client_Client_Segment_Service = Service_Client_Segment::Stub;

}  // namespace Pkw::Io::Bryl::Client::Event
