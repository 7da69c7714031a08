/*
 * Names under which values are kept between runs; changing a string here would leave values
 * already saved under the old one unread. The list is not complete: Tracker_Conversion_Value
 * declares its own keys, so a new name must differ from those too.
 */
#pragma once

namespace VESTRA::Internal::Utils {

/// The SDK's saved preference keys (a stored format).
struct Constants {
    static constexpr const char* GDPRPrefKey = "VESTRA.GDPR";
    /// The player's last consent answer: 1 ads consent given, 0 refused.
    static constexpr const char* GDPRConsentChoice = "VESTRA.GDPRConsent";
    static constexpr const char* AnalyticsData = "VESTRA.AnalyticsUserData";
    static constexpr const char* EventData = "VESTRA.EventData";
    static constexpr const char* EventDatagRPC = "VESTRA.EventData.gRPC";
    static constexpr const char* ConfigLogLevel = "VESTRA.Config.LogLevel";
    static constexpr const char* ConfigSRDebugger = "VESTRA.Config.SRDebugger";
    // Holds the promoted offer as the JSON text that Promo_VESTRA_Cross::OfferJson builds, so that
    // record's property names are part of the stored format too.
    static constexpr const char* CrossPromotionData = "VESTRA.CrossPromo";
    static constexpr const char* CrossPromotionCacheTime = "VESTRA.CrossPromoCacheTime";
    static constexpr const char* AppVersion = "VESTRA.AppVersion";
    static constexpr const char* RateUs = "VESTRA.RateUsShown";
    static constexpr const char* Value_ConversionData = "VESTRA.Value_ConversionData";
    static constexpr const char* WasStepbackSamplingUser = "VESTRA.StepbackSamplingUser";
    static constexpr const char* SRDebuggerState = "VESTRA.SRDebuggerState";
    static constexpr const char* FCMToken = "VESTRA.FCMToken";
};

}  // namespace VESTRA::Internal::Utils
