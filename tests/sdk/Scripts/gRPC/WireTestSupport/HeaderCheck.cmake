# vorn_wire_header_check(NAME TARGET target PROTOS rel... [GRPC rel...] [DIRS dir...])
# Compiles every generated header of the given schema files, and every header
# under DIRS, each alone in a translation unit of its own, warnings on. Also
# fails when a system macro that would shadow a generated enumeration value is
# defined after the header.
function(vorn_wire_header_check name)
  cmake_parse_arguments(H "" "TARGET" "PROTOS;GRPC;DIRS" ${ARGN})
  set(headers)
  foreach(rel IN LISTS H_PROTOS)
    string(REGEX REPLACE "\\.proto$" "" stem "${rel}")
    list(APPEND headers "${stem}.pb.h")
  endforeach()
  foreach(rel IN LISTS H_GRPC)
    string(REGEX REPLACE "\\.proto$" "" stem "${rel}")
    list(APPEND headers "${stem}.grpc.pb.h")
  endforeach()
  foreach(d IN LISTS H_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${d}/*.h")
    foreach(h IN LISTS found)
      file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${h}")
      list(APPEND headers "${rel}")
    endforeach()
  endforeach()
  set(srcs)
  foreach(h IN LISTS headers)
    string(MAKE_C_IDENTIFIER "${h}" id)
    set(f "${CMAKE_CURRENT_BINARY_DIR}/${name}/${id}.cpp")
    file(CONFIGURE OUTPUT "${f}" CONTENT "#include \"${h}\"
#if defined(OK) || defined(FAILED) || defined(UNKNOWN) || defined(DO) || defined(ES) || defined(CS) || defined(GS)
#error \"a system macro shadows a generated enumeration value\"
#endif
int vorn_header_check_${id}() { return 0; }
" @ONLY)
    list(APPEND srcs "${f}")
  endforeach()
  add_library(${name} OBJECT ${srcs})
  target_link_libraries(${name} PRIVATE ${H_TARGET} vorn_warnings)
endfunction()
