#pragma once

#include "event/v1/view.grpc.pb.h"
#include "sdk/Scripts/Bryl/gRPCOut/Client/Event/Reflection_View.h"

namespace Pkw::Io::Bryl::Client::Event {

/// Stub of event.v1.Service_Segment: calls go to "/event.v1.Service_Segment/<method>".
using Service_Segment = ::event::v1::Service_Segment;
/// Server base: a call that no override handles answers UNIMPLEMENTED with an empty detail.
using Base_Segment_Service = Service_Segment::Service;
/// Client: blocking, asynchronous and callback forms of every call.
using Client_Segment_Service = Service_Segment::Stub;

}  // namespace Pkw::Io::Bryl::Client::Event
