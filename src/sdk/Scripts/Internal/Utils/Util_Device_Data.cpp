/*
 * Answers questions about the app and the device from the engine's device facts, the SDK's
 * settings and version data, and, for the build number, a chain of Android calls. Nothing is
 * cached here, so each call asks its source again.
 */
#include "sdk/Scripts/Internal/Utils/Util_Device_Data.h"

#include "engine/outside/DeviceFacts.h"
#include "engine/outside/NativeBridge.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Data/Version.h"

namespace VESTRA::Internal::Utils {

std::string Util_Device_Data::AppVersion() { return Outside::DeviceFacts::Current().ApplicationVersion; }

std::string Util_Device_Data::BundleId() { return Outside::DeviceFacts::Current().ApplicationIdentifier; }

std::string Util_Device_Data::DeviceId() { return Outside::DeviceFacts::Current().UniqueIdentifier; }

std::string Util_Device_Data::BuildNumber() {
    using Outside::NativeBridge;
    auto activity = NativeBridge::GetStatic(NativeBridge::kPlayerClass, "currentActivity");
    // std::get throws std::bad_variant_access when the bridge answers with another type, so an
    // unexpected answer leaves as an exception too, not as empty text.
    auto packageManager = std::get<Outside::NativeRef>(activity)->Call("getPackageManager");
    auto packageInfo = std::get<Outside::NativeRef>(packageManager)->Call("getPackageInfo", {BundleId(), 0});
    auto code =
        NativeBridge::CallStatic("androidx.core.content.pm.PackageInfoCompat", "getLongVersionCode", {packageInfo});
    return std::to_string(std::get<std::int64_t>(code));
}

std::string Util_Device_Data::GameId() { return Data::Settings::Instance().PKWGameId; }

std::string Util_Device_Data::OsVersion() { return OsVersion(OperatingSystem()); }

std::string Util_Device_Data::OsVersion(const std::string& operatingSystem) {
    // "Android OS 14" gives "Android 14"; a text without a blank is kept whole, so "14" gives the
    // same result.
    const auto blank = operatingSystem.rfind(' ');
    return "Android " + (blank == std::string::npos ? operatingSystem : operatingSystem.substr(blank + 1));
}

std::string Util_Device_Data::UnityVersion() { return Outside::DeviceFacts::Current().EngineVersion; }

std::string Util_Device_Data::OperatingSystem() { return Outside::DeviceFacts::Current().OperatingSystem; }

std::string Util_Device_Data::SDKVersion() { return Data::Version::Number; }

}  // namespace VESTRA::Internal::Utils
