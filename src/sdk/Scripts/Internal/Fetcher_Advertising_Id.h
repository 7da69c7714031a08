#pragma once

#include <functional>
#include <memory>
#include <string>

namespace VESTRA::Internal {

/// Asks the native advertising-id fetcher for the device's advertising id. The answer may come on
/// a native thread; callers move it to the main thread themselves.
class Fetcher_Advertising_Id {
public:
    using Callback = std::function<void(const std::string&)>;

    /// A failing native call throws to the caller.
    static void RequestAdvertisingId(Callback callback);

    void OnAdvertisingIdReceived(const std::string& advertisingId);
    void OnAdvertisingIdReceived(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg);

private:
    Callback mCallback;
};

}  // namespace VESTRA::Internal
