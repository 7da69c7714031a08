#pragma once

#include "analytics/analytics.pb.h"

namespace google::protobuf {
class FileDescriptor;
}

// The SDK analytics collector schema. Nothing builds these messages: the
// SDK's event sink discards its events; they are the collector's schema.
namespace VESTRA::Proto {

using Device = ::analyticspb::Device;
using AppInfo = ::analyticspb::AppInfo;
using Attribution_Install = ::analyticspb::InstallAttribution;  // schema name InstallAttribution
using Location = ::analyticspb::Location;
using Event = ::analyticspb::Event;
using Events = ::analyticspb::Events;
using Response_Event = ::analyticspb::EventResponse;  // schema name EventResponse

/// The descriptor of "analytics/analytics.proto", built by the protobuf
/// runtime on first use.
struct Reflection_Analytics final {
  Reflection_Analytics() = delete;
  static const google::protobuf::FileDescriptor* Descriptor();
};

}  // namespace VESTRA::Proto
