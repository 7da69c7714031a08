/*
 * Gives code that names the iOS entry points something to compile and link against on Android.
 * Actions have empty bodies and queries return fixed values, so no call here changes state or
 * fails.
 */
#pragma once

#include <functional>
#include <string>

namespace VESTRA::Scripts::Internal::iOS {

/// The native iOS entry points. This build runs on Android: every one is a stub.
class iOSExterns {
public:
    static void SetAdvertiserTrackingEnabled(bool) {}
    static void InitStepback(const std::string&) {}
    static void ShowSKAdNetworkAd(const std::string&) {}
    static void UpdateValue_Conversion(int) {}
    // The callback is dropped without being called, so no step may depend on its answer.
    // Utils_Device::RequestAuthorizationTracking does answer its callback.
    static void RequestAuthorizationTracking(const std::function<void(int)>&) {}
    static void InvokeAuthorizationTrackingCallback(int) {}
    static void LaunchFakeTrackingNativePopup(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {}
    static void LaunchFakeTrackingNativePopupV2(int, const std::string&, const std::string&, const std::string&,
                                                const std::string&) {}
    static void GoToTrackingSettings() {}
    static void LaunchInAppBrowser(const std::string&) {}
    // Both disk queries give 0 here, while their Utils_Device namesakes give -1.
    static double GetFreeDiskspace() { return 0.0; }
    static double GetTotalDiskspace() { return 0.0; }
    static bool HasUserAllowedPushNotifications() { return false; }
    static bool IsDarkMode() { return false; }
    static bool IsIos145() { return false; }
    static bool IsIos14() { return false; }
    // 0 equals TrackingAuthorizationStatus::NOT_DETERMINED, in line with Utils_Device.
    static int GetAuthorizationTrackingStatus() { return 0; }
    static std::string GetBuildNumber() { return "0"; }
    static std::string GetSKAdNetworkVersion() { return ""; }
    static std::string GetIDFA() { return ""; }
};

}  // namespace VESTRA::Scripts::Internal::iOS
