#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace google::protobuf {
class FileDescriptor;
class Message;
}  // namespace google::protobuf

namespace Pkw::Io::Common::Testing {

/// One schema file as text lines, for comparison with a hand-written table:
///   file <path> package <package>
///   import <path>                      (in declaration order)
///   message <Name>                     (top-level, in declaration order)
///     <number> <name> <type>           (in declaration order)
///   service <Name>
///     rpc <Name> <request> <response>
/// Types: scalar names (string, bool, int64, uint64, float, double), message
/// types by full name, "repeated " before repeated fields and
/// "map<key, value>" for maps. Nested types other than map entries are listed
/// as "nested <Name>".
std::string DescribeFile(const google::protobuf::FileDescriptor& file);

/// A new instance of the generated type `fullName` (from the generated pool),
/// filled from protobuf text format. Throws std::invalid_argument when the
/// type is unknown or the text does not parse.
std::unique_ptr<google::protobuf::Message> BuildMessage(std::string_view fullName, std::string_view text);

}  // namespace Pkw::Io::Common::Testing
