#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Builder {

/// Where a backend lives. Nothing in the game reads these yet; they are the build's constants.
struct EnvironmentData {
    std::string ServerHost;
    std::int32_t ServerPort = 0;
    bool UseSsl = false;

    /// The production backend: its host is a build setting.
    static const EnvironmentData ProductionEnv;

    bool Equals(const EnvironmentData& other) const;
    bool operator==(const EnvironmentData& other) const { return Equals(other); }
    bool operator!=(const EnvironmentData& other) const { return !Equals(other); }
    std::size_t GetHashCode() const;
    /// "https://host:port" or "http://host:port".
    std::string ToString() const;
};

}  // namespace Builder
