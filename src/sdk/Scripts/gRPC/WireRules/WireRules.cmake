# The message rules shared by the event-rule, game-data and app-registry
# schemas: equality, hash and text over reflection, descriptor holders, and the
# -0.0 rewrite of generated code.
set(VORN_WIRE_RULES_DIR ${CMAKE_CURRENT_LIST_DIR})

if(NOT TARGET schemas_wire_rules)
  add_library(schemas_wire_rules STATIC ${VORN_WIRE_RULES_DIR}/MessageRules.cpp)
  target_include_directories(schemas_wire_rules PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(schemas_wire_rules PUBLIC protobuf::libprotobuf PRIVATE vorn_warnings)
endif()

# vorn_apply_wire_rules(TARGET PROTOS rel...)
# Appends the -0.0 rewrite to the protoc step of each file of a proto library
# made by vorn_add_proto_library in this directory, and links the rules in.
function(vorn_apply_wire_rules target)
  cmake_parse_arguments(W "" "" "PROTOS" ${ARGN})
  get_target_property(gen ${target} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(rel IN LISTS W_PROTOS)
    string(REGEX REPLACE "\\.proto$" "" stem "${rel}")
    add_custom_command(OUTPUT "${gen}/${stem}.pb.cc" APPEND
      COMMAND ${CMAKE_COMMAND} -DFILE=${gen}/${stem}.pb.cc -P ${VORN_WIRE_RULES_DIR}/NegativeZero.cmake
      DEPENDS ${VORN_WIRE_RULES_DIR}/NegativeZero.cmake)
  endforeach()
  # Our own code builds with warnings on; the generated headers are not ours.
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${gen}")
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC schemas_wire_rules)
endfunction()
