# Event-rule schemas: records, segment requests and responses, and the client
# segment, schedule and segment administration services.
include(${CMAKE_CURRENT_LIST_DIR}/../gRPC/WireRules/WireRules.cmake)

set(_protos
  event/v1/event.proto
  event/v1/domain.proto
  event/v1/info.proto
  event/v1/interceptor.proto
  event/v1/client.proto
  event/v1/schedule.proto
  event/v1/view.proto)
vorn_add_proto_library(schemas_eventrule ROOT ${CMAKE_CURRENT_LIST_DIR}/proto PROTOS ${_protos}
  GRPC event/v1/client.proto event/v1/schedule.proto event/v1/view.proto)
vorn_apply_wire_rules(schemas_eventrule PROTOS ${_protos})
