# Writes the build record that the game reads as the resource "BuildInfo": the project version
# and VORN_BUILD_NUMBER, the date, and whether this is a release or a development build.
# The file is generated (and ignored by git); resources are read from the assets folder.
string(TIMESTAMP VORN_BUILD_DATE "%Y-%m-%d %H:%M:%S" UTC)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(VORN_BUILD_IS_RETAIL True)
else()
  set(VORN_BUILD_IS_RETAIL False)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(VORN_BUILD_IS_DEVELOPMENT True)
else()
  set(VORN_BUILD_IS_DEVELOPMENT False)
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/BuildInfo.in ${PROJECT_SOURCE_DIR}/assets/Resources/BuildInfo.txt @ONLY)
