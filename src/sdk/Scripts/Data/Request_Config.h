/*
 * Pairs a configuration request, which identifies the device, app build, game and user, with its
 * response. Each type lists its JSON keys in JsonFields, and a key may differ from its member's
 * name: BundleId goes under "app_bundle_id".
 */
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Data {

struct Request_Config {
    std::string AdvertisingId;
    std::string BundleId;
    std::string Os;
    std::string BuildNumber;
    std::string BundleVersion;
    std::string SdkVersion;
    std::string DeviceId;
    std::string GameId;
    std::string UserId;

    static constexpr auto JsonFields() {
        using R = Request_Config;
        return std::tuple{
            Engine::JsonKey("advertising_id", &R::AdvertisingId),
            Engine::JsonKey("app_bundle_id", &R::BundleId),
            Engine::JsonKey("os", &R::Os),
            Engine::JsonKey("build_number", &R::BuildNumber),
            Engine::JsonKey("app_bundle_version", &R::BundleVersion),
            Engine::JsonKey("sdk_version", &R::SdkVersion),
            Engine::JsonKey("device_id", &R::DeviceId),
            Engine::JsonKey("game_id", &R::GameId),
            Engine::JsonKey("user_id", &R::UserId),
        };
    }
};

struct Response_Config {
    // Each setting is held as text, so readers convert numbers and flags themselves. A key occurs
    // at most once, and iteration follows key order.
    std::map<std::string, std::string> Data;

    static constexpr auto JsonFields() { return std::tuple{Engine::JsonKey("data", &Response_Config::Data)}; }
};

}  // namespace VESTRA::Data
