# Every target of ours builds warning-free with these.
add_library(vorn_warnings INTERFACE)
target_compile_options(vorn_warnings INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
# GCC 12 reports -Wrestrict on ordinary std::string inserts and replaces once
# they are inlined at -O2 (a known false positive of that release).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vorn_warnings INTERFACE -Wno-restrict)
endif()
# On by default so a warning stops the build where it is made, not only in CI;
# scripts/play turns it off so a newer compiler's new warnings cannot keep a player from playing.
option(VORN_WERROR "Treat warnings as errors" ON)
if(DEFINED ENV{CI} OR VORN_WERROR)
  target_compile_options(vorn_warnings INTERFACE -Werror)
endif()
