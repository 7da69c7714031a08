#pragma once

#include "event/v1/schedule.grpc.pb.h"
#include "sdk/Scripts/Bryl/gRPCOut/Client/Event/Reflection_Schedule.h"

namespace Pkw::Io::Bryl::Client::Event {

/// Stub of event.v1.Service_Schedule: calls go to "/event.v1.Service_Schedule/<method>".
using Service_Schedule = ::event::v1::Service_Schedule;
/// Server base: a call that no override handles answers UNIMPLEMENTED with an empty detail.
using Base_Schedule_Service = Service_Schedule::Service;
/// Client: blocking, asynchronous and callback forms of every call.
using Client_Schedule_Service = Service_Schedule::Stub;

}  // namespace Pkw::Io::Bryl::Client::Event
