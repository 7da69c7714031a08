/*
 * Asks the Android plugin for the advertising id and passes the answer to the caller's callback,
 * through a fetcher object created for each request.
 */
#include "sdk/Scripts/Internal/Fetcher_Advertising_Id.h"

#include "engine/outside/NativeBridge.h"

namespace VESTRA::Internal {

void Fetcher_Advertising_Id::RequestAdvertisingId(Callback callback) {
    auto fetcher = std::make_shared<Fetcher_Advertising_Id>();
    fetcher->mCallback = std::move(callback);
    // The proxy stands for the Java callback interface; it keeps the fetcher alive until it answers.
    auto proxy = Outside::NativeBridge::Proxy(
        "com.tovrin.android.AdvertisingIdCallback",
        [fetcher](const std::string& method, const Outside::NativeArgs& args) -> Outside::NativeValue {
            if (method == "onResult") {
                std::string id;
                // With no arguments, or a first one that isn't text, the id stays empty and the
                // callback still runs, so callers must handle an empty id.
                if (!args.empty())
                    if (const auto* text = std::get_if<std::string>(&args.front())) id = *text;
                fetcher->OnAdvertisingIdReceived(id);
            }
            return {};
        });
    auto plugin = Outside::NativeBridge::New("com.tovrin.android.Fetcher_Advertising_Id");
    plugin->Call("requestAdvertisingId", {proxy});
}

void Fetcher_Advertising_Id::OnAdvertisingIdReceived(const std::string& advertisingId) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (mCallback) mCallback(advertisingId);
}

// Drops the flag and the last text; only the id reaches the callback.
void Fetcher_Advertising_Id::OnAdvertisingIdReceived(const std::string& advertisingId, bool, const std::string&) {
    OnAdvertisingIdReceived(advertisingId);
}

}  // namespace VESTRA::Internal
