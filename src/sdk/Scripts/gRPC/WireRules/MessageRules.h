#pragma once

#include <cstddef>
#include <string>

namespace google::protobuf {
class Message;
}

namespace Pkw::Io::Wire {

/// The message operations that protobuf's C++ runtime does not offer in the
/// form the wire schemas need. They work on any generated message through
/// reflection, so one copy serves every schema family.
class MessageRules final {
public:
    /// Same type, every field equal in number order, then equal unknown
    /// fields. Doubles and floats compare by bit pattern (0 and -0 differ, a
    /// NaN equals a NaN of the same bits); maps compare as maps.
    static bool Equals(const google::protobuf::Message& a, const google::protobuf::Message& b);

    /// Starts from 1 and folds in every set field, the oneof cases and the
    /// unknown fields; messages that Equals calls equal hash alike.
    static std::size_t Hash(const google::protobuf::Message& message);

    /// The proto3 JSON form with default fields left out (a float or double
    /// holding -0.0 among them, as on the wire), for diagnostics.
    static std::string Text(const google::protobuf::Message& message);

    /// After `to` was made a copy of `from` by clearing and merging (which
    /// skips -0.0, as merges must): puts back every float and double of `from`
    /// holding -0.0, at any depth, lists of messages included. The generated
    /// copy constructors and CopyFrom call it, so that deep copies keep -0.0.
    static void KeepNegativeZeros(google::protobuf::Message& to, const google::protobuf::Message& from);

    /// The copy behind the base Message::CopyFrom of every schema message:
    /// clear, merge, then KeepNegativeZeros.
    static void CopyKeepingNegativeZeros(google::protobuf::Message& to, const google::protobuf::Message& from);
};

}  // namespace Pkw::Io::Wire
