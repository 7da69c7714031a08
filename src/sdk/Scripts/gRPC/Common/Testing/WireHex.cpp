/*
 * Converts between raw bytes and readable hex, so encoded messages can be written and compared as
 * text.
 */
#include "sdk/Scripts/gRPC/Common/Testing/WireHex.h"

#include <stdexcept>

namespace Pkw::Io::Common::Testing {

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // Unsigned, so bytes from 0x80 up do not give a negative index into kDigits.
  for (unsigned char c : bytes) {
    if (!hex.empty()) hex += ' ';
    hex += kDigits[c >> 4];
    hex += kDigits[c & 0x0F];
  }
  return hex;
}

std::string FromHex(std::string_view hex) {
  auto digit = [hex](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("not a hex byte string: " + std::string(hex));
  };
  std::string bytes;
  // Holds the first digit of a pair, or -1 between pairs. For "1F", high becomes 1 and the byte is
  // 1 * 16 + 15 = 31.
  int high = -1;
  for (char c : hex) {
    if (c == ' ') continue;
    if (high < 0) {
      high = digit(c);
    } else {
      bytes += static_cast<char>(high * 16 + digit(c));
      high = -1;
    }
  }
  if (high >= 0) throw std::invalid_argument("odd number of hex digits: " + std::string(hex));
  return bytes;
}

}  // namespace Pkw::Io::Common::Testing
