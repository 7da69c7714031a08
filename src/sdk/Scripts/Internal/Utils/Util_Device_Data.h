#pragma once

#include <string>

namespace VESTRA::Internal::Utils {

/// Device and app facts for the SDK's analytics records and backend requests.
class Util_Device_Data {
public:
    static std::string AppVersion();
    /// The package name.
    static std::string BundleId();
    static std::string DeviceId();
    /// The package's long version code as decimal text. A failing native call reaches the caller.
    static std::string BuildNumber();
    /// The settings asset's game id.
    static std::string GameId();
    static std::string Platform() { return "android"; }
    /// "Android " + the last blank-separated word of the operating-system text.
    static std::string OsVersion();
    /// The same rule on a given operating-system text.
    static std::string OsVersion(const std::string& operatingSystem);
    static std::string UnityVersion();
    static std::string OperatingSystem();
    static std::string SDKVersion();
};

}  // namespace VESTRA::Internal::Utils
