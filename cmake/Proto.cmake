# vorn_add_proto_library(NAME
#     ROOT dir                 # schema root: each file registers under its path below it
#     PROTOS rel/path.proto... # paths relative to ROOT
#     [IMPORT_ROOTS dir...]    # further roots that imports resolve against
#     [GRPC rel/path.proto...] # files whose services the grpc_cpp_plugin should emit
#     [DEPS target...]
#     [SKIP_NEGATIVE_ZERO])    # a float/double field holding -0.0 is not written
#
# protoc runs with explicit include roots, ROOT first, so that descriptors carry
# their import paths and like-named files in different folders stay apart.
# The result is an OBJECT library: every generated descriptor is linked into
# whatever uses it, even when no symbol of a file is referenced. That holds for
# targets that link it directly and have a link step; linked into a STATIC
# library the objects become archive members again, which the linker may drop.
# To pass them on through a library, list $<TARGET_OBJECTS:name> in its
# INTERFACE link libraries (src/sdk/Scripts/gRPC/gameconfig.cmake does).
#
# SKIP_NEGATIVE_ZERO: protoc 3.21 tests a proto3 float/double for presence by
# its bit pattern, so -0.0 is written and merged. Schemas whose contract is
# "written when unequal to 0.0" (NaN written, -0.0 not) get their generated
# sources rewritten to compare the value instead; see ProtoNegativeZero.cmake.
find_package(Protobuf REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GRPCPP REQUIRED IMPORTED_TARGET grpc++)
find_program(VORN_GRPC_CPP_PLUGIN grpc_cpp_plugin REQUIRED)
find_program(VORN_PROTOC protoc REQUIRED)
set(VORN_PROTO_NEGATIVE_ZERO "${CMAKE_CURRENT_LIST_DIR}/ProtoNegativeZero.cmake")

function(vorn_add_proto_library name)
  cmake_parse_arguments(P "SKIP_NEGATIVE_ZERO" "ROOT" "PROTOS;IMPORT_ROOTS;GRPC;DEPS" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}_gen")
  file(MAKE_DIRECTORY "${out}")
  set(include_args "-I${P_ROOT}")
  foreach(r IN LISTS P_IMPORT_ROOTS)
    list(APPEND include_args "-I${r}")
  endforeach()
  set(generated)
  foreach(rel IN LISTS P_PROTOS)
    string(REGEX REPLACE "\\.proto$" "" stem "${rel}")
    set(outs "${out}/${stem}.pb.cc" "${out}/${stem}.pb.h")
    set(args --cpp_out=${out} ${include_args})
    if(rel IN_LIST P_GRPC)
      list(APPEND outs "${out}/${stem}.grpc.pb.cc" "${out}/${stem}.grpc.pb.h")
      list(APPEND args --grpc_out=${out} --plugin=protoc-gen-grpc=${VORN_GRPC_CPP_PLUGIN})
    endif()
    set(patch)
    set(patch_deps)
    if(P_SKIP_NEGATIVE_ZERO)
      set(patch COMMAND ${CMAKE_COMMAND} -DFILE=${out}/${stem}.pb.cc -P ${VORN_PROTO_NEGATIVE_ZERO})
      set(patch_deps ${VORN_PROTO_NEGATIVE_ZERO})
    endif()
    add_custom_command(
      OUTPUT ${outs}
      COMMAND ${VORN_PROTOC} ${args} "${P_ROOT}/${rel}"
      ${patch}
      DEPENDS "${P_ROOT}/${rel}" ${VORN_PROTOC} ${patch_deps}
      COMMENT "protoc ${rel}"
      VERBATIM)
    list(APPEND generated ${outs})
  endforeach()
  add_library(${name} OBJECT ${generated})
  target_include_directories(${name} PUBLIC "${out}")
  target_link_libraries(${name} PUBLIC protobuf::libprotobuf PkgConfig::GRPCPP ${P_DEPS})
  # Generated code is not ours to keep warning-free.
  target_compile_options(${name} PRIVATE -w)
endfunction()
