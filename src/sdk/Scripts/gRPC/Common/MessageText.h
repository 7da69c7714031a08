#pragma once

#include <string>

namespace google::protobuf {
class Message;
}

namespace Pkw::Io::Common {

/// The text form of a schema message: the proto3 JSON mapping without default
/// values (lowerCamelCase names, int64 as quoted decimal text, maps as objects,
/// repeated fields as arrays).
class MessageText final {
 public:
  MessageText() = delete;

  /// A float or double holding -0.0 is a default value here as on the wire,
  /// so it is left out; NaN is printed. Returns the empty text only when the
  /// library cannot print the message.
  static std::string ToString(const google::protobuf::Message& message);

  /// Rewrites every single float/double field holding -0.0 to 0.0, in this
  /// message and every sub-message, repeated element and map value below it.
  static void ClearNegativeZeros(google::protobuf::Message& message);
};

}  // namespace Pkw::Io::Common
