cmake_minimum_required(VERSION 3.25)
# cmake -DFILE=x.pb.cc -P NegativeZero.cmake
#
# protobuf's C++ runtime writes and merges a float or double field unless its
# bits are all zero, so -0.0 goes on the wire. The schemas skip every value that
# compares equal to 0 (-0.0 too) when writing, sizing and merging, and keep the
# field's bits on a copy. Rewrites the generated code of protoc 3.21 to do so.
file(READ "${FILE}" text)

# Writing, sizing and merging share one test per field: value, not bits.
string(REGEX REPLACE "if \\(raw_([A-Za-z0-9_]+) != 0\\) {" "if (tmp_\\1 != 0) {" text "${text}")
if(text MATCHES "raw_[A-Za-z0-9_]+ != 0")
  message(FATAL_ERROR "${FILE}: a zero test of an unknown form is left")
endif()

# CopyFrom is Clear() then MergeFrom(), which now drops -0.0: copy the bits after it.
set(out "")
set(rest "${text}")
while(TRUE)
  string(FIND "${rest}" "::CopyFrom(const " at)
  if(at EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${rest}" 0 ${at} head)
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(FIND "${head}" "::MergeImpl(" merge REVERSE)
  set(names "")
  if(NOT merge EQUAL -1)
    string(SUBSTRING "${head}" ${merge} -1 body)
    string(REGEX MATCHALL "(double|float) tmp_[A-Za-z0-9_]+ = from\\._internal_" found "${body}")
    foreach(f IN LISTS found)
      string(REGEX REPLACE "^(double|float) tmp_([A-Za-z0-9_]+) = .*$" "\\2" n "${f}")
      list(APPEND names "${n}")
    endforeach()
  endif()
  string(FIND "${rest}" "  MergeFrom(from);\n}" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${FILE}: CopyFrom of an unknown form")
  endif()
  math(EXPR cut "${end} + 18")
  string(SUBSTRING "${rest}" 0 ${cut} copy)
  string(SUBSTRING "${rest}" ${cut} -1 rest)
  foreach(n IN LISTS names)
    string(APPEND copy "\n  _impl_.${n}_ = from._impl_.${n}_;")
  endforeach()
  string(APPEND out "${head}${copy}")
endwhile()
string(APPEND out "${rest}")
file(WRITE "${FILE}" "${out}")
