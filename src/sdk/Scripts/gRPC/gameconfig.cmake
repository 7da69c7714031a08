# Game-configuration wire schemas, the SDK analytics collector schema and the
# helpers all schema families share.
#
# schemas_common      runtime helpers: bit-pattern equality and hash, JSON text
#                     form, call options and cancellation, call invokers over
#                     gRPC's generic stub, client base, server binding and the
#                     generic service host.
# schemas_testing     test helpers: hex byte strings, descriptor listings,
#                     messages from text format, a loopback server and a
#                     recording generic service.
# schemas_gameconfig  what the SDK links: every generated message (each file's
#                     descriptor linked in, used or not), the code-level
#                     aliases, the Reflection_ holders and the stubs.
set(grpc_dir ${CMAKE_CURRENT_LIST_DIR})

file(GLOB common_srcs CONFIGURE_DEPENDS ${grpc_dir}/Common/*.cpp)
add_library(schemas_common STATIC ${common_srcs})
target_include_directories(schemas_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(schemas_common PUBLIC protobuf::libprotobuf PkgConfig::GRPCPP PRIVATE vorn_warnings)

file(GLOB testing_srcs CONFIGURE_DEPENDS ${grpc_dir}/Common/Testing/*.cpp)
add_library(schemas_testing STATIC ${testing_srcs})
target_link_libraries(schemas_testing PUBLIC schemas_common PRIVATE vorn_warnings)

file(GLOB_RECURSE gameconfig_protos RELATIVE ${grpc_dir}/proto CONFIGURE_DEPENDS
     ${grpc_dir}/proto/gameconfig/*.proto ${grpc_dir}/proto/analytics/*.proto)
list(SORT gameconfig_protos)
vorn_add_proto_library(schemas_gameconfig_proto
  ROOT ${grpc_dir}/proto
  PROTOS ${gameconfig_protos}
  SKIP_NEGATIVE_ZERO)

file(GLOB_RECURSE gameconfig_srcs CONFIGURE_DEPENDS ${grpc_dir}/GameConfig/*.cpp ${grpc_dir}/Analytics/*.cpp)
add_library(schemas_gameconfig_code OBJECT ${gameconfig_srcs})
target_link_libraries(schemas_gameconfig_code PUBLIC schemas_gameconfig_proto schemas_common PRIVATE vorn_warnings)

# Object files on the link line of every final target: a static archive
# would let the linker drop files whose types nothing names, and their
# descriptors would then be missing from the pool.
add_library(schemas_gameconfig INTERFACE)
target_link_libraries(schemas_gameconfig INTERFACE
  schemas_gameconfig_proto $<TARGET_OBJECTS:schemas_gameconfig_proto>
  schemas_gameconfig_code $<TARGET_OBJECTS:schemas_gameconfig_code>
  schemas_common)
