#pragma once

namespace VESTRA::Data {

/// The SDK's version.
struct Version {
    static constexpr const char* Number = "6.0.0";
};

}  // namespace VESTRA::Data
