/*
 * Ties three tables of setting names together: the store's own keys, the names used towards the
 * remote-configuration service, and the built-in defaults. A setting has the same member name in
 * both structs, while its text may differ, so the member name is the link between them. The
 * defaults are looked up by the store's text, not the remote one, and every value is text, whether
 * it reads as a number, a JSON list or a sentence. The table's size is written out: an extra entry
 * fails to compile until 71 is raised, and raising it alone adds an empty pair.
 */
#pragma once

// The SDK settings' key names and built-in defaults, in one place.

#include <array>
#include <string_view>
#include <utility>

namespace VESTRA::Internal {

/// The store's own keys.
struct Keys_Global_Config {
    // These constants follow the order of the defaults table, which has eight more entries without
    // a constant here: three for app-open ads and five whose keys start with "stepback_". That is
    // 63 constants against 71 defaults. The constants are plain char pointers, so compare them as
    // std::string_view; == between two pointers compares addresses, not text.
    static constexpr const char* EnableSrDebugger = "enable_sr_debugger";
    // One of five settings whose remote name differs: the service knows it as "sb". The defaults
    // table lists it under the text given here, so looking up "sb" there finds nothing.
    static constexpr const char* Config_StepbackId = "stepback_config_id";
    // Neither this nor LogLevel has a member in the remote struct. Both default to "0".
    static constexpr const char* ForceLogLevel = "force_log_level";
    static constexpr const char* LogLevel = "log_level";
    // Has no remote name in the struct below; its default is "0".
    static constexpr const char* UseCrossPromotion = "use_cross_promotion";
    // The LTV settings are spread over this list: this one, EnableLTVPrediction,
    // LTVConversionType, LTVTriggerDelay and LTVPredictionFirstNSeconds. Their defaults are "0",
    // "0", "1", "2" and "3600", and none of them has a member in the remote struct.
    static constexpr const char* LTVTrigger = "ltv_trigger";
    static constexpr const char* EnableLTVPrediction = "enable_ltv_prediction";
    // Listed for the store only, with no remote name; the default is "0".
    static constexpr const char* LineItemSamplingPercentage = "line_item_sampling_percentage";
    // A single value with default "0", unlike the four AdInterval lists further down, which
    // default to "[30]".
    static constexpr const char* AdIntervalConfigId = "ad_interval_config_id";
    // Easy to mix up with LoseInterConfig and RewardedInterConfig: this one defaults to the plain
    // value "0", those two to the empty list "[]". Code that parses one form does not fit the
    // other.
    static constexpr const char* RewardedLoseConfig = "rewarded_lose_config";
    // Carries the "mzt_" prefix on both sides. For the three timing settings below, only the
    // remote name has it.
    static constexpr const char* FirebaseRemoteConfigCheck = "mzt_remote_config_check";
    // Another store-only setting, with default "0".
    static constexpr const char* LowFPSThreshold = "low_fps_threshold";
    static constexpr const char* Config_OptinWhere = "optin_where";
    // The ATT settings here, this one, ATTiOSVersionCondition and DisableATTGDPRMechanism, all
    // default to "0" and have the same text in both structs.
    static constexpr const char* ShowATT = "show_att";
    static constexpr const char* ATTiOSVersionCondition = "att_ios_version_condition";
    static constexpr const char* EnableCVT = "enable_cvt";
    // Worded as a negative, so the default "0" reads as "not disabled". Keep that in mind when
    // combining it with ShowATT, where "0" reads the other way.
    static constexpr const char* DisableATTGDPRMechanism = "disable_att_gdpr_mechanism";
    // The text contains "adjust" but the member name does not, so a search for one will not find
    // the other.
    static constexpr const char* ClientSideRevenueTracking = "client_side_adjust_revenue_tracking";
    // From here to RavloLogsEnabled the defaults are "1", where the constants above have "0". A
    // setting moved between the two groups does not take a new default with it; that is set only
    // in the table.
    static constexpr const char* LTVConversionType = "ltv_conversion_type";
    static constexpr const char* RateUsType = "rate_us_type";
    static constexpr const char* UseRealtimeAdImpression = "use_realtime_ad_impression";
    static constexpr const char* ShowInterOnTheme = "show_inter_on_theme";
    // The version and the log switch are shared by all of Ravlo; the settings split by ad format
    // come at the end of the struct.
    static constexpr const char* RavloVersion = "ravlo_version";
    static constexpr const char* RavloLogsEnabled = "ravlo_logs_enabled";
    // Default "2". It has no remote name, just like the trigger it belongs to by name.
    static constexpr const char* LTVTriggerDelay = "ltv_trigger_delay";
    // Counted in sessions according to its name, with default "3"; there is no remote name for it.
    static constexpr const char* StepbackSamplingResetInSessions = "stepback_sampling_reset_in_sessions";
    // Default "5". The remote name is "mzt_rewarded_grace", which adds a prefix and also drops
    // "_seconds", so it cannot be formed by adding the prefix alone.
    static constexpr const char* RewardedGraceSeconds = "rewarded_grace_seconds";
    // Default "30", the same as the interval below, but the two are separate entries: changing one
    // leaves the other alone. The remote names of both are these texts with "mzt_" in front.
    static constexpr const char* FirstInterstitialDelaySeconds = "first_interstitial_delay_seconds";
    static constexpr const char* InterstitialIntervalSeconds = "interstitial_interval_seconds";
    // Default "3600", which is one hour in the seconds the name gives.
    static constexpr const char* LTVPredictionFirstNSeconds = "ltv_prediction_first_n_seconds";
    // This and RateUsShowSession default to "-1", the only negative values in the table, so they
    // must be read as signed numbers.
    static constexpr const char* RateUsShowLevel = "rate_us_show_level";
    static constexpr const char* RateUsShowSession = "rate_us_show_session";
    // The four lists from here to AdIntervalSessionAdsConfig default to "[30]", a JSON list with
    // one element. Reading that text as a bare number fails at the bracket.
    static constexpr const char* AdIntervalDaysConfig = "ad_interval_days_config";
    static constexpr const char* AdIntervalSessionsConfig = "ad_interval_sessions_config";
    static constexpr const char* AdIntervalAdsConfig = "ad_interval_ads_config";
    static constexpr const char* AdIntervalSessionAdsConfig = "ad_interval_session_ads_config";
    // This and RewardedInterConfig default to "[]", so a reader must cope with a list that has no
    // first element.
    static constexpr const char* LoseInterConfig = "lose_inter_config";
    static constexpr const char* RewardedInterConfig = "rewarded_inter_config";
    // The title and the text below default to English sentences, "Like the game?" and "Please rate
    // us". They are plain text, not JSON, and carry no quotes of their own.
    static constexpr const char* RateUsTitleText = "rate_us_title_text";
    static constexpr const char* RateUsText = "rate_us_text";
    static constexpr const char* Config_OptinID = "optin_id";
    // The remote name is shortened to "optin_id_e", while Config_OptinID keeps the same text on
    // both sides.
    static constexpr const char* Config_OptinIDExisting = "optin_id_existing";
    // The rest is a grid of 21 keys: seven settings, each for banner, rewarded and interstitial,
    // spelled "ravlo_", the format, then the setting. RavloBannerResetStep is thus
    // "ravlo_banner_reset_step". Another format would need seven entries in each struct and seven
    // defaults.
    static constexpr const char* RavloBannerEnabled = "ravlo_banner_enabled";
    static constexpr const char* RavloRewardedEnabled = "ravlo_rewarded_enabled";
    static constexpr const char* RavloInterstitialEnabled = "ravlo_interstitial_enabled";
    // The mode, start-mode and first-session-mode keys all default to "1" for the three formats,
    // while the enabled switches above default to "0".
    static constexpr const char* RavloBannerMode = "ravlo_banner_mode";
    static constexpr const char* RavloRewardedMode = "ravlo_rewarded_mode";
    static constexpr const char* RavloInterstitialMode = "ravlo_interstitial_mode";
    static constexpr const char* RavloBannerStartMode = "ravlo_banner_start_mode";
    static constexpr const char* RavloRewardedStartMode = "ravlo_rewarded_start_mode";
    static constexpr const char* RavloInterstitialStartMode = "ravlo_interstitial_start_mode";
    static constexpr const char* RavloBannerFirstSessionMode = "ravlo_banner_first_session_mode";
    static constexpr const char* RavloRewardedFirstSessionMode = "ravlo_rewarded_first_session_mode";
    static constexpr const char* RavloInterstitialFirstSessionMode = "ravlo_interstitial_first_session_mode";
    // The three kinds of step have different defaults: "2" for the step, "0.1" for the reset step
    // and "3" for the start step, the same for all three formats.
    static constexpr const char* RavloBannerStep = "ravlo_banner_step";
    static constexpr const char* RavloRewardedStep = "ravlo_rewarded_step";
    static constexpr const char* RavloInterstitialStep = "ravlo_interstitial_step";
    // The default "0.1" is a fraction, so these three must be read as floating point; an integer
    // read would stop at the dot and give 0.
    static constexpr const char* RavloBannerResetStep = "ravlo_banner_reset_step";
    static constexpr const char* RavloRewardedResetStep = "ravlo_rewarded_reset_step";
    static constexpr const char* RavloInterstitialResetStep = "ravlo_interstitial_reset_step";
    static constexpr const char* RavloBannerStartStep = "ravlo_banner_start_step";
    static constexpr const char* RavloRewardedStartStep = "ravlo_rewarded_start_step";
    static constexpr const char* RavloInterstitialStartStep = "ravlo_interstitial_start_step";
};

/// The keys under which the remote-configuration service is asked for an override.
struct FirebaseRemoteConfigKeys_Global_Config {
    // Differs from the store's "stepback_config_id". A value fetched under this name has to be
    // matched to the store's key through the member name.
    static constexpr const char* Config_StepbackId = "sb";
    // This struct has 51 members against the store's 63; the other twelve have no name to ask the
    // service for. Of the 51, 46 repeat the store's text exactly. A setting renamed in one struct
    // has to be checked in the other, since nothing ties the two texts together at compile time.
    static constexpr const char* AdIntervalConfigId = "ad_interval_config_id";
    static constexpr const char* RewardedLoseConfig = "rewarded_lose_config";
    static constexpr const char* FirebaseRemoteConfigCheck = "mzt_remote_config_check";
    static constexpr const char* Config_OptinWhere = "optin_where";
    static constexpr const char* ShowATT = "show_att";
    static constexpr const char* ATTiOSVersionCondition = "att_ios_version_condition";
    static constexpr const char* EnableCVT = "enable_cvt";
    static constexpr const char* DisableATTGDPRMechanism = "disable_att_gdpr_mechanism";
    static constexpr const char* ClientSideRevenueTracking = "client_side_adjust_revenue_tracking";
    static constexpr const char* RateUsType = "rate_us_type";
    static constexpr const char* UseRealtimeAdImpression = "use_realtime_ad_impression";
    static constexpr const char* ShowInterOnTheme = "show_inter_on_theme";
    static constexpr const char* RavloVersion = "ravlo_version";
    static constexpr const char* RavloLogsEnabled = "ravlo_logs_enabled";
    // The next three differ from the store's texts, "rewarded_grace_seconds" for this one, so a
    // fetched value cannot be filed under the name it was fetched by.
    static constexpr const char* RewardedGraceSeconds = "mzt_rewarded_grace";
    static constexpr const char* FirstInterstitialDelaySeconds = "mzt_first_interstitial_delay_seconds";
    static constexpr const char* InterstitialIntervalSeconds = "mzt_interstitial_interval_seconds";
    static constexpr const char* RateUsShowLevel = "rate_us_show_level";
    static constexpr const char* RateUsShowSession = "rate_us_show_session";
    static constexpr const char* AdIntervalDaysConfig = "ad_interval_days_config";
    static constexpr const char* AdIntervalSessionsConfig = "ad_interval_sessions_config";
    static constexpr const char* AdIntervalAdsConfig = "ad_interval_ads_config";
    static constexpr const char* AdIntervalSessionAdsConfig = "ad_interval_session_ads_config";
    static constexpr const char* LoseInterConfig = "lose_inter_config";
    static constexpr const char* RewardedInterConfig = "rewarded_inter_config";
    static constexpr const char* RateUsTitleText = "rate_us_title_text";
    static constexpr const char* RateUsText = "rate_us_text";
    static constexpr const char* Config_OptinID = "optin_id";
    // The last of the five names that differ; the store has "optin_id_existing".
    static constexpr const char* Config_OptinIDExisting = "optin_id_e";
    // From here on the texts equal the store's, for all 21 keys of the Ravlo grid.
    static constexpr const char* RavloBannerEnabled = "ravlo_banner_enabled";
    static constexpr const char* RavloRewardedEnabled = "ravlo_rewarded_enabled";
    static constexpr const char* RavloInterstitialEnabled = "ravlo_interstitial_enabled";
    static constexpr const char* RavloBannerMode = "ravlo_banner_mode";
    static constexpr const char* RavloRewardedMode = "ravlo_rewarded_mode";
    static constexpr const char* RavloInterstitialMode = "ravlo_interstitial_mode";
    static constexpr const char* RavloBannerStartMode = "ravlo_banner_start_mode";
    static constexpr const char* RavloRewardedStartMode = "ravlo_rewarded_start_mode";
    static constexpr const char* RavloInterstitialStartMode = "ravlo_interstitial_start_mode";
    static constexpr const char* RavloBannerFirstSessionMode = "ravlo_banner_first_session_mode";
    static constexpr const char* RavloRewardedFirstSessionMode = "ravlo_rewarded_first_session_mode";
    static constexpr const char* RavloInterstitialFirstSessionMode = "ravlo_interstitial_first_session_mode";
    static constexpr const char* RavloBannerStep = "ravlo_banner_step";
    static constexpr const char* RavloRewardedStep = "ravlo_rewarded_step";
    static constexpr const char* RavloInterstitialStep = "ravlo_interstitial_step";
    static constexpr const char* RavloBannerResetStep = "ravlo_banner_reset_step";
    static constexpr const char* RavloRewardedResetStep = "ravlo_rewarded_reset_step";
    static constexpr const char* RavloInterstitialResetStep = "ravlo_interstitial_reset_step";
    static constexpr const char* RavloBannerStartStep = "ravlo_banner_start_step";
    static constexpr const char* RavloRewardedStartStep = "ravlo_rewarded_start_step";
    static constexpr const char* RavloInterstitialStartStep = "ravlo_interstitial_start_step";
};

/// The built-in defaults: key, value.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 71> Defaults_Global_Config{{
    std::pair<std::string_view, std::string_view>{"enable_sr_debugger", "0"},
    std::pair<std::string_view, std::string_view>{"stepback_config_id", "0"},
    std::pair<std::string_view, std::string_view>{"force_log_level", "0"},
    std::pair<std::string_view, std::string_view>{"log_level", "0"},
    std::pair<std::string_view, std::string_view>{"use_cross_promotion", "0"},
    std::pair<std::string_view, std::string_view>{"ltv_trigger", "0"},
    std::pair<std::string_view, std::string_view>{"enable_ltv_prediction", "0"},
    std::pair<std::string_view, std::string_view>{"line_item_sampling_percentage", "0"},
    std::pair<std::string_view, std::string_view>{"ad_interval_config_id", "0"},
    std::pair<std::string_view, std::string_view>{"rewarded_lose_config", "0"},
    std::pair<std::string_view, std::string_view>{"mzt_remote_config_check", "0"},
    std::pair<std::string_view, std::string_view>{"low_fps_threshold", "0"},
    std::pair<std::string_view, std::string_view>{"enable_app_open_ads", "0"},
    std::pair<std::string_view, std::string_view>{"app_open_ads_background_wait", "0"},
    std::pair<std::string_view, std::string_view>{"optin_where", "0"},
    std::pair<std::string_view, std::string_view>{"show_att", "0"},
    std::pair<std::string_view, std::string_view>{"att_ios_version_condition", "0"},
    std::pair<std::string_view, std::string_view>{"enable_cvt", "0"},
    std::pair<std::string_view, std::string_view>{"disable_att_gdpr_mechanism", "0"},
    std::pair<std::string_view, std::string_view>{"client_side_adjust_revenue_tracking", "0"},
    std::pair<std::string_view, std::string_view>{"ltv_conversion_type", "1"},
    std::pair<std::string_view, std::string_view>{"rate_us_type", "1"},
    std::pair<std::string_view, std::string_view>{"use_realtime_ad_impression", "1"},
    std::pair<std::string_view, std::string_view>{"show_inter_on_theme", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_version", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_logs_enabled", "1"},
    std::pair<std::string_view, std::string_view>{"ltv_trigger_delay", "2"},
    std::pair<std::string_view, std::string_view>{"app_open_ads_splash_delay", "2"},
    std::pair<std::string_view, std::string_view>{"stepback_sampling_reset_in_sessions", "3"},
    std::pair<std::string_view, std::string_view>{"rewarded_grace_seconds", "5"},
    std::pair<std::string_view, std::string_view>{"first_interstitial_delay_seconds", "30"},
    std::pair<std::string_view, std::string_view>{"interstitial_interval_seconds", "30"},
    std::pair<std::string_view, std::string_view>{"stepback_ad_timeout", "30"},
    std::pair<std::string_view, std::string_view>{"ltv_prediction_first_n_seconds", "3600"},
    std::pair<std::string_view, std::string_view>{"rate_us_show_level", "-1"},
    std::pair<std::string_view, std::string_view>{"rate_us_show_session", "-1"},
    std::pair<std::string_view, std::string_view>{"ad_interval_days_config", "[30]"},
    std::pair<std::string_view, std::string_view>{"ad_interval_sessions_config", "[30]"},
    std::pair<std::string_view, std::string_view>{"ad_interval_ads_config", "[30]"},
    std::pair<std::string_view, std::string_view>{"ad_interval_session_ads_config", "[30]"},
    std::pair<std::string_view, std::string_view>{"lose_inter_config", "[]"},
    std::pair<std::string_view, std::string_view>{"rewarded_inter_config", "[]"},
    std::pair<std::string_view, std::string_view>{"stepback_exclude_networks", "[]"},
    std::pair<std::string_view, std::string_view>{"stepback_banner_lat_restricted_networks", "[]"},
    std::pair<std::string_view, std::string_view>{"stepback_interstitial_lat_restricted_networks", "[]"},
    std::pair<std::string_view, std::string_view>{"stepback_rewarded_lat_restricted_networks", "[]"},
    std::pair<std::string_view, std::string_view>{"rate_us_title_text", "Like the game?"},
    std::pair<std::string_view, std::string_view>{"rate_us_text", "Please rate us"},
    std::pair<std::string_view, std::string_view>{"optin_id", ""},
    std::pair<std::string_view, std::string_view>{"optin_id_existing", ""},
    std::pair<std::string_view, std::string_view>{"ravlo_banner_enabled", "0"},
    std::pair<std::string_view, std::string_view>{"ravlo_rewarded_enabled", "0"},
    std::pair<std::string_view, std::string_view>{"ravlo_interstitial_enabled", "0"},
    std::pair<std::string_view, std::string_view>{"ravlo_banner_mode", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_rewarded_mode", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_interstitial_mode", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_banner_start_mode", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_rewarded_start_mode", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_interstitial_start_mode", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_banner_first_session_mode", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_rewarded_first_session_mode", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_interstitial_first_session_mode", "1"},
    std::pair<std::string_view, std::string_view>{"ravlo_banner_step", "2"},
    std::pair<std::string_view, std::string_view>{"ravlo_rewarded_step", "2"},
    std::pair<std::string_view, std::string_view>{"ravlo_interstitial_step", "2"},
    std::pair<std::string_view, std::string_view>{"ravlo_banner_reset_step", "0.1"},
    std::pair<std::string_view, std::string_view>{"ravlo_rewarded_reset_step", "0.1"},
    std::pair<std::string_view, std::string_view>{"ravlo_interstitial_reset_step", "0.1"},
    std::pair<std::string_view, std::string_view>{"ravlo_banner_start_step", "3"},
    std::pair<std::string_view, std::string_view>{"ravlo_rewarded_start_step", "3"},
    std::pair<std::string_view, std::string_view>{"ravlo_interstitial_start_step", "3"},
}};

}  // namespace VESTRA::Internal
