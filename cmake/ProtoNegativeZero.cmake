# cmake -DFILE=x.pb.cc -P ProtoNegativeZero.cmake
#
# protoc 3.21 emits, for every singular proto3 float/double field, in the
# serializer, the size computation and MergeFrom:
#     float tmp_x = ...; uint32_t raw_x; memcpy(&raw_x, &tmp_x, ...);
#     if (raw_x != 0) {
# Comparing the value instead (tmp_x != 0) leaves 0.0 and -0.0 unwritten and
# unmerged while NaN is still written. Every such test must be rewritten, so a
# count mismatch (another protoc layout) stops the build instead of silently
# keeping the bit test.
file(READ "${FILE}" text)
string(REGEX MATCHALL "memcpy\\(&raw_[A-Za-z0-9_]+, &tmp_" copies "${text}")
string(REGEX MATCHALL "if \\(raw_[A-Za-z0-9_]+ != 0\\) {" tests "${text}")
list(LENGTH copies n_copies)
list(LENGTH tests n_tests)
if(NOT n_copies EQUAL n_tests)
  message(FATAL_ERROR "${FILE}: ${n_copies} float/double bit copies but ${n_tests} presence tests; the generated layout changed")
endif()
string(REGEX REPLACE "if \\(raw_([A-Za-z0-9_]+) != 0\\) {" "if (tmp_\\1 != 0) {" text "${text}")
file(WRITE "${FILE}" "${text}")
