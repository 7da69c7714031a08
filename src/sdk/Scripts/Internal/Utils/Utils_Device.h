#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/Scripts/Internal/Utils/TrackingAuthorizationStatus.h"

namespace VESTRA::Internal::Utils {

/// Device facts and native entry points as this (Android) platform answers them.
class Utils_Device {
public:
    static bool IsTablet();
    /// The rule behind IsTablet: the longer side at least 800 px and a diagonal of 6.5 in or more.
    static bool IsTablet(int widthPixels, int heightPixels, float dpi, bool isPhonePlatform);
    /// The default locale ("en_US"); absent when the native call fails.
    static std::optional<std::string> GetLocale();
    /// The SIM operator's name; absent when the native call fails.
    static std::optional<std::string> GetCarrier();
    static void StartVESTRAService(const std::string& url, const std::string& data);
    static bool IsPKWAppInstalled(const std::string& appId);
    static double GetFreeDiskspace() { return -1.0; }
    static double GetTotalDiskspace() { return -1.0; }
    static bool HasUserAllowedPushNotifications() { return false; }
    static bool IsIos14() { return false; }
    static bool IsIos145() { return false; }
    static bool IsiOSDarkMode() { return true; }
    static TrackingAuthorizationStatus GetAuthorizationTrackingStatus() {
        return TrackingAuthorizationStatus::NOT_DETERMINED;
    }
    /// Answers at once with NOT_DETERMINED.
    static void RequestAuthorizationTracking(const std::function<void(TrackingAuthorizationStatus)>& callback);
    static std::string GetIDFA() { return ""; }

    // iOS-only; nothing on this platform
    static void LaunchFakeTrackingNativePopup(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {}
    static void LaunchFakeTrackingNativePopupV2(int, const std::string&, const std::string&, const std::string&,
                                                const std::string&) {}
    static void GoToTrackingSettings() {}
    static void LaunchInAppBrowser(const std::string&) {}
    static void UpdateValue_Conversion(int) {}
    static void LaunchAppStore(int) {}
    static void FacebookSetAdvertiserTrackingEnabled(bool) {}
};

}  // namespace VESTRA::Internal::Utils
