/*
 * Reaches the analytics schema's file descriptor through Device, one of the messages declared in
 * it.
 */
#include "sdk/Scripts/gRPC/Analytics/Reflection_Analytics.h"

#include <google/protobuf/descriptor.h>

namespace VESTRA::Proto {

const google::protobuf::FileDescriptor* Reflection_Analytics::Descriptor() { return Device::descriptor()->file(); }

}  // namespace VESTRA::Proto
