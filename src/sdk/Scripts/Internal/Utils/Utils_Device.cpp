/*
 * Answers device questions from the engine's device facts and through calls into Java classes over
 * the native bridge. Exceptions from the bridge calls end here: text queries turn them into an
 * absent value, the installed check into false and the service start into nothing. A caller
 * therefore can't tell a failed call from a negative answer.
 */
#include "sdk/Scripts/Internal/Utils/Utils_Device.h"

#include <algorithm>
#include <cmath>

#include "engine/outside/DeviceFacts.h"
#include "engine/outside/NativeBridge.h"

namespace VESTRA::Internal::Utils {

namespace {

constexpr const char* kServiceHelper = "com.mzt.service.VESTRAServiceHelper";

Outside::NativeValue CurrentActivity() {
    return Outside::NativeBridge::GetStatic(Outside::NativeBridge::kPlayerClass, "currentActivity");
}

// A native answer that is not a string becomes an absent value instead of an exception.
std::optional<std::string> AsText(const Outside::NativeValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

}  // namespace

bool Utils_Device::IsTablet() {
    const auto device = Outside::DeviceFacts::Current();
    const bool isPhonePlatform = device.PlatformName == "Android" || device.PlatformName == "IPhonePlayer";
    return IsTablet(device.ScreenWidth, device.ScreenHeight, device.ScreenDpi, isPhonePlatform);
}

bool Utils_Device::IsTablet(int widthPixels, int heightPixels, float dpi, bool isPhonePlatform) {
    // 2560 x 1600 at 320 dpi is 8 x 5 in with a diagonal of about 9.4, a tablet; 2340 x 1080 at
    // 440 dpi has about 5.9, a phone.
    if (std::max(widthPixels, heightPixels) < 800 || !isPhonePlatform) return false;
    const float width = static_cast<float>(widthPixels) / dpi;
    const float height = static_cast<float>(heightPixels) / dpi;
    return std::sqrt(width * width + height * height) >= 6.5f;
}

std::optional<std::string> Utils_Device::GetLocale() {
    try {
        auto locale = Outside::NativeBridge::CallStatic("java.util.Locale", "getDefault");
        // An empty reference must be caught before it is dereferenced for the call.
        if (const auto* object = std::get_if<Outside::NativeRef>(&locale); object && *object)
            return AsText((*object)->Call("toString"));
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> Utils_Device::GetCarrier() {
    try {
        auto manager = Outside::NativeBridge::New("android.telephony.TelephonyManager");
        return AsText(manager->Call("getSimOperatorName"));
    } catch (...) {
        return std::nullopt;
    }
}

void Utils_Device::StartVESTRAService(const std::string& url, const std::string& data) {
    try {
        Outside::NativeBridge::CallStatic(kServiceHelper, "Start", {CurrentActivity(), url, data});
    } catch (...) {
        // The helper is optional in a build.
    }
}

bool Utils_Device::IsPKWAppInstalled(const std::string& appId) {
    try {
        auto result = Outside::NativeBridge::CallStatic(kServiceHelper, "IsAppInstalled", {CurrentActivity(), appId});
        // A result that is not a bool counts as not installed.
        const auto* installed = std::get_if<bool>(&result);
        return installed && *installed;
    } catch (...) {
        return false;
    }
}

void Utils_Device::RequestAuthorizationTracking(const std::function<void(TrackingAuthorizationStatus)>& callback) {
    // The callback runs before this method returns; the test is needed because calling an empty
    // std::function throws.
    if (callback) callback(TrackingAuthorizationStatus::NOT_DETERMINED);
}

}  // namespace VESTRA::Internal::Utils
