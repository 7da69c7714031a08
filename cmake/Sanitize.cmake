# VORN_SANITIZE: every target built with the address and undefined-behaviour sanitizers, the
# float-to-integer overflow check included; the first report ends the process.
option(VORN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VORN_SANITIZE)
  set(VORN_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${VORN_SANITIZE_FLAGS} -fno-omit-frame-pointer)
  add_link_options(${VORN_SANITIZE_FLAGS})
  # GCC 12 misreads the instrumented code of <regex>'s std::function members as possibly
  # uninitialised; the normal builds keep that warning.
  add_compile_options(-Wno-maybe-uninitialized)
endif()

# VORN_FUZZ: every target instrumented for libFuzzer's coverage, with the same sanitizers; the
# fuzz executables link libFuzzer itself (fuzz/CMakeLists.txt). Clang only.
option(VORN_FUZZ "Build the libFuzzer executables (clang)" OFF)
if(VORN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VORN_FUZZ needs clang: configure with CMAKE_CXX_COMPILER=clang++-14 (scripts/fuzz does)")
  endif()
  # Clang 14's function-type check cannot lay out its data beside the coverage counters of a
  # coroutine ("cannot represent a difference across sections"); it is the one check left out.
  set(VORN_FUZZ_SANITIZERS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=function
                           -fno-sanitize-recover=all)
  add_compile_options(-fsanitize=fuzzer-no-link ${VORN_FUZZ_SANITIZERS} -fno-omit-frame-pointer)
  add_link_options(${VORN_FUZZ_SANITIZERS})
endif()
