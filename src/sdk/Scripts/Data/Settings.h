#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonField.h"
#include "sdk/Scripts/Core/LogLevel.h"

namespace VESTRA::Data {

/// The SDK's settings asset, loaded from the resource "VESTRASettings" (a JSON object whose keys
/// are the field names). Its values are build data. The store-signing values of the build never
/// reach the program and have no field here.
class Settings {
public:
    enum class AttributionEnvironment { Sandbox = 0, Production = 1 };

    // read at run time
    std::string PKWGameId;
    bool UsePushNotifications = false;
    Core::LogLevel LogLevel = Core::LogLevel::Error;
    /// The tracking opt-in test the opt-in canvas runs (its configuration is picked by this id).
    std::string OptinTestIdentifier;
    /// The test whose "every_time" popup stops for good once its native dialog was accepted.
    std::string OptinNativeChoiceTestId;
    std::string AndroidBannerAdUnitId;
    std::string AndroidAd_InterstitialUnitId;
    std::string AndroidRewardedVideoAdUnitId;
    std::string AndroidAOAdUnitId;
    std::string AmazonAndroidBannerSlotId;
    std::string AmazonAndroidInterstitialSlotId;
    std::string AmazonAndroidRewardedSlotId;
    std::string AmazonAndroidAppId;
    /// The game-configuration backend as "HOST:PORT" (port 443 when left out); empty: no backend,
    /// and the SDK goes on with its defaults.
    std::string BackendAddress;
    /// The host of the publisher's privacy pages, reached over https; empty: none opens.
    std::string PrivacyHost;

    // carried, read by nothing
    std::string GameName;
    bool UseCrossPromotion = false;
    std::string iOSBannerAdUnitId;
    std::string iOSAd_InterstitialUnitId;
    std::string iOSRewardedVideoAdUnitId;
    std::string iOSAOAdUnitId;
    std::string AmazoniOSBannerSlotId;
    std::string AmazoniOSInterstitialSlotId;
    std::string AmazoniOSRewardedSlotId;
    std::string AmazoniOSAppId;
    std::string QuintarGameID;
    std::string AttributionAndroidAppToken;
    std::string AttributioniOSAppToken;
    AttributionEnvironment AttributionEnvironmentType = AttributionEnvironment::Sandbox;

    /// The loaded asset; when the resource is missing or unreadable, an empty settings object
    /// (created on the first call and kept).
    static const Settings& Instance();
    /// The held asset, loading "VESTRASettings" while none is held; null when it cannot be had.
    static const Settings* NullableInstance();
    /// Drops the held asset so the next call loads again. For tests.
    static void ResetForTests();

    static constexpr auto JsonFields() {
        using S = Settings;
        return std::tuple{
            Engine::JsonKey("PKWGameId", &S::PKWGameId),
            Engine::JsonKey("UsePushNotifications", &S::UsePushNotifications),
            Engine::JsonKey("LogLevel", &S::LogLevel),
            Engine::JsonKey("OptinTestIdentifier", &S::OptinTestIdentifier),
            Engine::JsonKey("OptinNativeChoiceTestId", &S::OptinNativeChoiceTestId),
            Engine::JsonKey("AndroidBannerAdUnitId", &S::AndroidBannerAdUnitId),
            Engine::JsonKey("AndroidAd_InterstitialUnitId", &S::AndroidAd_InterstitialUnitId),
            Engine::JsonKey("AndroidRewardedVideoAdUnitId", &S::AndroidRewardedVideoAdUnitId),
            Engine::JsonKey("AndroidAOAdUnitId", &S::AndroidAOAdUnitId),
            Engine::JsonKey("AmazonAndroidBannerSlotId", &S::AmazonAndroidBannerSlotId),
            Engine::JsonKey("AmazonAndroidInterstitialSlotId", &S::AmazonAndroidInterstitialSlotId),
            Engine::JsonKey("AmazonAndroidRewardedSlotId", &S::AmazonAndroidRewardedSlotId),
            Engine::JsonKey("AmazonAndroidAppId", &S::AmazonAndroidAppId),
            Engine::JsonKey("BackendAddress", &S::BackendAddress),
            Engine::JsonKey("PrivacyHost", &S::PrivacyHost),
            Engine::JsonKey("GameName", &S::GameName),
            Engine::JsonKey("UseCrossPromotion", &S::UseCrossPromotion),
            Engine::JsonKey("iOSBannerAdUnitId", &S::iOSBannerAdUnitId),
            Engine::JsonKey("iOSAd_InterstitialUnitId", &S::iOSAd_InterstitialUnitId),
            Engine::JsonKey("iOSRewardedVideoAdUnitId", &S::iOSRewardedVideoAdUnitId),
            Engine::JsonKey("iOSAOAdUnitId", &S::iOSAOAdUnitId),
            Engine::JsonKey("AmazoniOSBannerSlotId", &S::AmazoniOSBannerSlotId),
            Engine::JsonKey("AmazoniOSInterstitialSlotId", &S::AmazoniOSInterstitialSlotId),
            Engine::JsonKey("AmazoniOSRewardedSlotId", &S::AmazoniOSRewardedSlotId),
            Engine::JsonKey("AmazoniOSAppId", &S::AmazoniOSAppId),
            Engine::JsonKey("QuintarGameID", &S::QuintarGameID),
            Engine::JsonKey("AttributionAndroidAppToken", &S::AttributionAndroidAppToken),
            Engine::JsonKey("AttributioniOSAppToken", &S::AttributioniOSAppToken),
            Engine::JsonKey("AttributionEnvironment", &S::AttributionEnvironmentType),
        };
    }
};

}  // namespace VESTRA::Data
