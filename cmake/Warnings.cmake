# Every target of ours builds warning-free with these.
add_library(vorn_warnings INTERFACE)
target_compile_options(vorn_warnings INTERFACE -Wall -Wextra)
if(DEFINED ENV{CI} OR VORN_WERROR)
  target_compile_options(vorn_warnings INTERFACE -Werror)
endif()
