#pragma once

#include <string>
#include <string_view>

namespace Pkw::Io::Common::Testing {

/// Encoded bytes as upper-case hex pairs separated by single spaces ("08 02").
std::string ToHex(std::string_view bytes);

/// The bytes of hex pairs; spaces are ignored ("08 02", "0802"). Throws
/// std::invalid_argument on anything else.
std::string FromHex(std::string_view hex);

}  // namespace Pkw::Io::Common::Testing
