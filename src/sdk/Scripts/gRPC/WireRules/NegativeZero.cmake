cmake_minimum_required(VERSION 3.25)
# cmake -DFILE=x.pb.cc -P NegativeZero.cmake
#
# protobuf's C++ runtime writes and merges a float or double field unless its
# bits are all zero, so -0.0 goes on the wire. The schemas skip every value that
# compares equal to 0 (-0.0 too) when writing, sizing and merging, and keep the
# field's bits on every copy, at any depth. Rewrites the generated code of
# protoc 3.21 to do so.
file(READ "${FILE}" text)

# Writing, sizing and merging share one test per field: value, not bits.
string(REGEX REPLACE "if \\(raw_([A-Za-z0-9_]+) != 0\\) {" "if (tmp_\\1 != 0) {" text "${text}")
if(text MATCHES "raw_[A-Za-z0-9_]+ != 0")
  message(FATAL_ERROR "${FILE}: a zero test of an unknown form is left")
endif()

# Copies are made by merging (lists of messages, CopyFrom, the base class's CopyFrom), which now
# drops -0.0: each copy puts the bits back afterwards, nested messages included.
set(keep "::Pkw::Io::Wire::MessageRules::KeepNegativeZeros(*this, from);")
string(REPLACE "  if (&from == this) return;\n  Clear();\n  MergeFrom(from);\n}"
               "  if (&from == this) return;\n  Clear();\n  MergeFrom(from);\n  ${keep}\n}" text "${text}")
string(REPLACE "  // @@protoc_insertion_point(copy_constructor:"
               "  ${keep}\n  // @@protoc_insertion_point(copy_constructor:" text "${text}")
string(REPLACE "::PROTOBUF_NAMESPACE_ID::Message::CopyWithSourceCheck,"
               "::Pkw::Io::Wire::MessageRules::CopyKeepingNegativeZeros," text "${text}")
string(REGEX MATCHALL "::CopyFrom\\(const [A-Za-z0-9_]+& from\\) {" copies "${text}")
# Counted without the semicolons, which would split the matches of a CMake list.
string(REPLACE ";" "" plain "${text}")
string(REGEX MATCHALL "MergeFrom\\(from\\)\n  ::Pkw::Io::Wire::MessageRules::KeepNegativeZeros" kept "${plain}")
list(LENGTH copies copyCount)
list(LENGTH kept keptCount)
if(NOT keptCount EQUAL copyCount)
  message(FATAL_ERROR "${FILE}: a CopyFrom of an unknown form is left (${copyCount} of them, ${keptCount} rewritten)")
endif()
if(text MATCHES "CopyWithSourceCheck")
  message(FATAL_ERROR "${FILE}: a class data of an unknown form is left")
endif()
string(REGEX REPLACE "(#include \"[^\"]+\\.pb\\.h\"\n)" "\\1#include \"sdk/Scripts/gRPC/WireRules/MessageRules.h\"\n"
       text "${text}")
file(WRITE "${FILE}" "${text}")
