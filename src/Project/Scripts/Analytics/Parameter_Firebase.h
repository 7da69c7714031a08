#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/outside/AppAnalytics.h"

namespace Vorn::Analytics {

/// One parameter of a game event-log entry: a name and a text, double or 64-bit integer.
struct Parameter_Firebase {
    using Variant = std::variant<std::string, double, std::int64_t>;

    Parameter_Firebase(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    Parameter_Firebase(std::string name, const char* value) : Name(std::move(name)), Value(std::string(value)) {}
    Parameter_Firebase(std::string name, double value) : Name(std::move(name)), Value(value) {}
    Parameter_Firebase(std::string name, std::int64_t value) : Name(std::move(name)), Value(value) {}

    std::string Name;
    Variant Value;

    /// The suite's parameter object of the same name and value.
    Outside::AnalyticsParameter Parameter() const;
    /// Sets the name and the value only.
    void WriteProperties(std::string name, Variant value);
    /// The value as the log writes it.
    std::string ValueText() const;
};

}  // namespace Vorn::Analytics
