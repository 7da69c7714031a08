#pragma once

#include <string>

namespace VESTRA::Internal::Utils {

/// Numbers as the invariant culture writes them: "." as decimal point, no group separators, the
/// shortest text that reads back to the same value ("8", "8.5", "0.004"). Every number the SDK puts
/// into an ad parameter, a stored setting, an event or a log line goes through these.
std::string InvariantText(double value);
std::string InvariantText(float value);

}  // namespace VESTRA::Internal::Utils
