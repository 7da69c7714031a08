#pragma once

#include <string>

namespace Vorn::Utils {

/// Build settings of the game's outside services, supplied with the application in the resource
/// "GameServicesSettings" (JSON object, keys as the fields). A missing resource or key leaves the
/// empty text, which the services pass on as it is. Keys in here are never written to a log.
/// Loaded on first use; main thread only.
struct Settings_Game_Services {
    static constexpr const char* ResourceName = "GameServicesSettings";

    /// The event-analytics app id (32 lower-case hexadecimal digits).
    std::string EventAnalyticsAppId;
    /// The event-analytics collector address.
    std::string EventAnalyticsServerUrl;
    /// The public time server the event clock is calibrated with.
    std::string NtpServer;
    /// The ad-mediation SDK key (86 letters, digits, "-" and "_"). A secret of the build.
    std::string AdMediationSdkKey;
    /// The game's leaderboard on the platform game service.
    std::string LeaderboardId;
    /// The store page of the game, ended into every share text.
    std::string GameUrl;

    static const Settings_Game_Services& Current();
    /// Forgets the loaded settings, so the next use reads the resource again. For tests.
    static void Reset();
};

}  // namespace Vorn::Utils
