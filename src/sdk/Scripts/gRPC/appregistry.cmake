# App-registry schemas: country codes, app and platform records, cloud builds,
# the registry's v1 app service and the app API.
if(NOT TARGET schemas_shared_enums)
  include(${CMAKE_CURRENT_LIST_DIR}/eventdata.cmake)
endif()

set(_root ${CMAKE_CURRENT_LIST_DIR}/proto)
set(_protos
  quarnel/v1/enums/country_codes.proto
  orvo/v1/resources/app.proto
  orvo/v1/resources/cloudbuild.proto
  orvo/v1/services/cloudbuild.proto
  orvo/v1/services/app.proto
  app/v1/app.proto)
# The registry's v1 AppService is declared only: no stub for it.
vorn_add_proto_library(schemas_appregistry ROOT ${_root} PROTOS ${_protos}
  GRPC orvo/v1/services/cloudbuild.proto app/v1/app.proto
  DEPS schemas_shared_enums)
vorn_apply_wire_rules(schemas_appregistry PROTOS ${_protos})
