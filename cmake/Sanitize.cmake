# VORN_SANITIZE: every target built with the address and undefined-behaviour sanitizers, the
# float-to-integer overflow check included; the first report ends the process.
option(VORN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VORN_SANITIZE)
  set(VORN_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${VORN_SANITIZE_FLAGS} -fno-omit-frame-pointer)
  add_link_options(${VORN_SANITIZE_FLAGS})
endif()
