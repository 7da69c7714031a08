#pragma once

#include <string>

namespace Outside {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// What the platform tells about the device and the app.
struct DeviceInfo {
    /// Stable for this machine; derived from its machine id, never the id itself.
    std::string UniqueIdentifier;
    std::string Model = "StandIn Phone";
    std::string OperatingSystem = "Android OS 13 / API-33 (standin)";
    /// The engine's name of the system language ("English").
    std::string SystemLanguage = "English";
    /// Name of the current region.
    std::string Region = "US";
    /// Local standard UTC offset in minutes (daylight saving left out).
    int StandardUtcOffsetMinutes = 0;
    int SystemMemoryMb = 4096;
    std::string ProcessorType = "StandIn ARM64";
    int ProcessorCount = 8;
    int ProcessorFrequencyMhz = 2400;
    std::string GraphicsDeviceName = "StandIn GPU";
    int ScreenWidth = 1080;
    int ScreenHeight = 1920;
    float ScreenDpi = 440;
    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string ApplicationVersion = "1.0.0";
    /// The package name.
    std::string ApplicationIdentifier = "com.vorn.game";
    /// The app's name as the store and the home screen show it.
    std::string ProductName = "Vorn";
    std::string EngineVersion = "vorn-1.0";
    /// The engine was built for development (a build with its assertions on).
    bool DevelopmentBuild = false;
    std::string PlatformName = "Android";
    /// The app's temporary cache folder (created on first read).
    std::string TemporaryCachePath;
};

/// The device facts of the stand-in platform. Thread-safe. Reads are not
/// journalled: the SDK samples them every second.
class DeviceFacts {
public:
    static DeviceInfo Current();
    static NetworkReachability Reachability();
    /// The temporary cache folder; it exists when this returns.
    static std::string TemporaryCachePath();

    static void Set(const DeviceInfo& info);
    static void SetReachability(NetworkReachability reachability);
    static void SetScreen(int width, int height, float dpi);

    static void Reset();
};

}  // namespace Outside
