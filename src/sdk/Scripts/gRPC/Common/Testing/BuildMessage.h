#pragma once

#include <memory>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace Pkw::Io::Common::Testing {

/// A new instance of the generated type `fullName` (from the generated pool),
/// filled from protobuf text format ("stepback: 2 cpm: \"0.5\"", "-0", "nan").
/// Throws std::invalid_argument when the type is unknown or the text does not
/// parse.
std::unique_ptr<google::protobuf::Message> BuildMessage(std::string_view fullName, std::string_view text);

}  // namespace Pkw::Io::Common::Testing
