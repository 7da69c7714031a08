/*
 * Plain request data with one static tuple that ties each member to its JSON key, so generic JSON
 * code can go through the fields. Some keys differ from the member names: UserAdvertisingId is
 * written as "idfa" and OperatingSystem as "os".
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Data {

struct Request_Get_Stepback {
    std::string UserAdvertisingId;
    std::string BundleId;
    std::string OperatingSystem;
    std::string AppVersion;
    std::string SdkVersion;
    std::string DeviceId;
    std::string Version;
    int ConfigId = 0;

    // A member without an entry in this tuple is not part of the JSON form.
    static constexpr auto JsonFields() {
        using R = Request_Get_Stepback;
        return std::tuple{
            Engine::JsonKey("idfa", &R::UserAdvertisingId), Engine::JsonKey("bundle_id", &R::BundleId),
            Engine::JsonKey("os", &R::OperatingSystem),     Engine::JsonKey("app_version", &R::AppVersion),
            Engine::JsonKey("sdk_version", &R::SdkVersion), Engine::JsonKey("device_id", &R::DeviceId),
            Engine::JsonKey("version", &R::Version),        Engine::JsonKey("config_id", &R::ConfigId),
        };
    }
};

}  // namespace VESTRA::Data
