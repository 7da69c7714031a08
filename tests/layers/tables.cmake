# Layer tables over the small tree beside this file, one per CASE: low <- mid <- high, and what
# breaks it. FIXTURE is this folder.
set(VORN_SOURCE_DIR ${FIXTURE})
set(VORN_INCLUDE_ROOTS ${FIXTURE}/tree)
set(VORN_LAYERS low mid high)
set(VORN_LAYER_low_DIRS ${FIXTURE}/tree/low)
set(VORN_LAYER_mid_DIRS ${FIXTURE}/tree/mid)
set(VORN_LAYER_mid_DEPS low)
set(VORN_LAYER_high_DIRS ${FIXTURE}/tree/high)
set(VORN_LAYER_high_DEPS mid)
set(VORN_LAYER_ROOTS ${FIXTURE}/tree)
set(VORN_LAYER_OUTSIDE ${FIXTURE}/tree/upward ${FIXTURE}/tree/stray)

if(CASE STREQUAL "upward")
  # A file of mid includes a header of high.
  list(APPEND VORN_LAYER_mid_DIRS ${FIXTURE}/tree/upward)
  list(REMOVE_ITEM VORN_LAYER_OUTSIDE ${FIXTURE}/tree/upward)
elseif(CASE STREQUAL "circle")
  set(VORN_LAYER_low_DEPS high)
elseif(CASE STREQUAL "stray")
  list(REMOVE_ITEM VORN_LAYER_OUTSIDE ${FIXTURE}/tree/stray)
endif()
