#pragma once
// Error kinds the framework's parsers and guards raise. Callers tell them apart
// by type, as the callers of the preference reads and the date texts expect.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace KQ {

/// Text that does not have the expected form (empty, malformed, no date).
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number outside the range of the kind it is read into.
class OverflowException : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

/// An argument outside its allowed range; names the parameter and keeps the value.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(std::string paramName, std::int64_t actualValue, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "', actual value " + std::to_string(actualValue) + ")"),
          ParamName(std::move(paramName)), ActualValue(actualValue) {}
    std::string ParamName;
    std::int64_t ActualValue;
};

}  // namespace KQ
