#pragma once

#include <cstddef>

namespace google::protobuf {
class Message;
}

namespace Pkw::Io::Common {

/// Value equality and hashing of schema messages, walking their descriptors.
///
/// The protobuf runtime compares floats with ==, so 0.0 equals -0.0 and NaN
/// never equals itself; the schemas' contract compares them by bit pattern.
/// Unknown fields take part: two messages that carried different unknown
/// fields are different messages.
class MessageEquality final {
 public:
  MessageEquality() = delete;

  /// Same type and, field by field, equal values: strings by content, floats
  /// and doubles by bits, sub-messages by presence and value, repeated fields
  /// in order, maps as key sets; then equal unknown fields.
  static bool Equals(const google::protobuf::Message& a, const google::protobuf::Message& b);

  /// Starts at 1 and xors in each non-default single field (floats by bits),
  /// each present sub-message, each repeated and map collection (maps without
  /// regard to order) and the unknown fields when there are any. Equal
  /// messages hash alike.
  static std::size_t Hash(const google::protobuf::Message& message);

  /// Bit-pattern equality: NaN equals a NaN of the same bits, 0.0 differs from -0.0.
  static bool SameBits(float a, float b);
  static bool SameBits(double a, double b);
};

}  // namespace Pkw::Io::Common
