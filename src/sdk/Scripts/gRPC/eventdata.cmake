# Game-data schemas (documents, status codes, currency, server time) and the
# shared wire enumerations Platform, AdUnit and Network.
include(${CMAKE_CURRENT_LIST_DIR}/WireRules/WireRules.cmake)

set(_root ${CMAKE_CURRENT_LIST_DIR}/proto)

set(_protos type/platform.proto types/ad_unit.proto types/network.proto)
vorn_add_proto_library(schemas_shared_enums ROOT ${_root} PROTOS ${_protos})
vorn_apply_wire_rules(schemas_shared_enums PROTOS ${_protos})

set(_protos
  game/v1/enums/status.proto
  game/v1/resources/store.proto
  game/v1/services/store.proto
  game/v1/services/currency.proto
  game/v1/services/time.proto)
# The time service is declared only: no stub for it.
vorn_add_proto_library(schemas_gamedata ROOT ${_root} PROTOS ${_protos}
  GRPC game/v1/services/store.proto game/v1/services/currency.proto)
vorn_apply_wire_rules(schemas_gamedata PROTOS ${_protos})
