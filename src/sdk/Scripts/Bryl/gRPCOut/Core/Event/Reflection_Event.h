#pragma once

#include "event/v1/event.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Bryl::Core::Event {

/// Descriptor holder of event/v1/event.proto.
using Reflection_Event = ::Pkw::Io::Wire::Reflection_File<"event/v1/event.proto">;

// The generated types of event/v1/event.proto, in declaration order.
using ChainOperator = ::event::v1::ChainOperator;
using enum ::event::v1::ChainOperator;
using Platform = ::event::v1::Platform;
using enum ::event::v1::Platform;
using OccurrenceType = ::event::v1::OccurrenceType;
using enum ::event::v1::OccurrenceType;
using CalculationAggregator = ::event::v1::CalculationAggregator;
using enum ::event::v1::CalculationAggregator;
using Network_ReceiverType = ::event::v1::Network_ReceiverType;
using enum ::event::v1::Network_ReceiverType;
using ReceiverInterval = ::event::v1::ReceiverInterval;
using enum ::event::v1::ReceiverInterval;
using EventType = ::event::v1::EventType;
using enum ::event::v1::EventType;
using LevelConditionOperator = ::event::v1::LevelConditionOperator;
using enum ::event::v1::LevelConditionOperator;
using Network_Receiver = ::event::v1::Network_Receiver;
using Metadata_Receiver = ::event::v1::Metadata_Receiver;
using Value_Parameter = ::event::v1::Value_Parameter;
using Value_Target_Parameter = ::event::v1::Value_Target_Parameter;
using Config_Event = ::event::v1::Config_Event;
using Set_Event_Config = ::event::v1::Set_Event_Config;
using Segment = ::event::v1::Segment;
using Data_Customer = ::event::v1::Data_Customer;
using Metadata_Event = ::event::v1::Metadata_Event;
using Identifier = ::event::v1::Identifier;
using Condition = ::event::v1::Condition;

}  // namespace Pkw::Io::Bryl::Core::Event
