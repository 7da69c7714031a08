#pragma once

#include "analytics/analytics.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

// The SDK analytics collector schema. Nothing builds these messages: the
// SDK's event sink discards its events; they are the collector's schema.
namespace VESTRA::Proto {

/// Descriptor holder of analytics/analytics.proto.
using Reflection_Analytics = ::Pkw::Io::Wire::Reflection_File<"analytics/analytics.proto">;

// The generated types of analytics/analytics.proto, in declaration order, by their code-level names.
using Device = ::analyticspb::Device;
using AppInfo = ::analyticspb::AppInfo;
using Attribution_Install = ::analyticspb::InstallAttribution;
using Location = ::analyticspb::Location;
using Event = ::analyticspb::Event;
using Events = ::analyticspb::Events;
using Response_Event = ::analyticspb::EventResponse;

}  // namespace VESTRA::Proto
