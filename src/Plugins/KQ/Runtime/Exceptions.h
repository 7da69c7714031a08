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
        : std::out_of_range(message + " (Parameter '" + paramName + "', actual value " + std::to_string(actualValue) +
                            ")"),
          ParamName(std::move(paramName)),
          ActualValue(actualValue) {}
    std::string ParamName;
    std::int64_t ActualValue;
};

}  // namespace KQ

namespace KQ {

/// An argument the operation refuses (a duplicate key, a missing entry).
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A required argument that was not given; names the parameter.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName)
        : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')"), ParamName(std::move(paramName)) {}
    std::string ParamName;
};

/// An operation the object does not offer.
class NotSupportedException : public std::logic_error {
public:
    NotSupportedException() : std::logic_error("Specified method is not supported.") {}
};

}  // namespace KQ

namespace KQ {

/// A file or folder that cannot be opened, read or written.
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace KQ
