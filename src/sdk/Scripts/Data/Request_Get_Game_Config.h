/*
 * Defines the JSON form of two requests and one response. The cross-promotion request derives from
 * the configuration request and reuses its key table, so a field added there reaches both
 * requests.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonField.h"

namespace VESTRA::Data {

/// Who asks for a game configuration; the cross-promotion request carries the same properties.
struct Request_Get_Game_Config {
    std::string UserAdvertisingId;
    std::string BundleId;
    std::string Locale;
    std::string OperatingSystem;
    std::string AppVersion;
    std::string SdkVersion;
    std::string DeviceId;
    std::string Version;
    std::string PKWId;

    static constexpr auto JsonFields() {
        using R = Request_Get_Game_Config;
        // Keys and member names differ in places: UserAdvertisingId goes under "idfa" and
        // OperatingSystem under "os".
        return std::tuple{
            Engine::JsonKey("idfa", &R::UserAdvertisingId), Engine::JsonKey("bundle_id", &R::BundleId),
            Engine::JsonKey("locale", &R::Locale),          Engine::JsonKey("os", &R::OperatingSystem),
            Engine::JsonKey("app_version", &R::AppVersion), Engine::JsonKey("sdk_version", &R::SdkVersion),
            Engine::JsonKey("device_id", &R::DeviceId),     Engine::JsonKey("version", &R::Version),
            Engine::JsonKey("pkw_id", &R::PKWId),
        };
    }
};

struct Request_Get_Cross_Promotion : Request_Get_Game_Config {
    // The table's member pointers belong to the base type, and C++ lets them be applied to a
    // derived object, so no second table is needed.
    static constexpr auto JsonFields() { return Request_Get_Game_Config::JsonFields(); }
};

// A new response has both switches off and both numbers at 0, so a reader cannot tell a level of 0
// that was sent from one that was never set.
struct Response_Get_Game_Config {
    bool ForceLogLevel = false;
    int LogLevel = 0;
    bool UseCrossPromotion = false;
    int RequestMethod = 0;

    static constexpr auto JsonFields() {
        using R = Response_Get_Game_Config;
        return std::tuple{
            Engine::JsonKey("force_log_level", &R::ForceLogLevel),
            Engine::JsonKey("log_level", &R::LogLevel),
            Engine::JsonKey("use_cross_promotion", &R::UseCrossPromotion),
            Engine::JsonKey("request_method", &R::RequestMethod),
        };
    }
};

}  // namespace VESTRA::Data
