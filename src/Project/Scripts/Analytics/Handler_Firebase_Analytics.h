#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Analytics/Parameter_Firebase.h"
#include "sdk/Scripts/Core/Bridge_Game_Event_Log.h"

namespace Vorn::Analytics {

/// The game's log of named events. Each operation only captures its arguments and queues the entry
/// on the main-thread dispatcher, so it may be called from any thread; at the next frame the entry
/// gathers the player's four global parameters and is written to the application log as
/// "[FirebaseHandler] Event name: ...". No entry reaches an analytics service; the social
/// network's purchase event of a paid impression is the one outside effect. The SDK writes to it
/// through its own view of it.
class Handler_Firebase_Analytics : public VESTRA::Core::Bridge_Game_Event_Log {
public:
    // event names
    static constexpr const char* VideoAdsAvailable = "video_ads_available";
    static constexpr const char* VideoAdsStarted = "video_ads_started";
    static constexpr const char* VideoAdsWatch = "video_ads_watch";
    static constexpr const char* PaymentSucceed = "payment_succeed";
    static constexpr const char* RateUs = "rate_us";
    static constexpr const char* Technical = "technical";
    static constexpr const char* Setting = "settings";
    static constexpr const char* PopUp = "pop_up";
    static constexpr const char* LevelStart = "level_start";
    static constexpr const char* LevelFinish = "level_finish";
    static constexpr const char* StageStart = "stage_start";
    static constexpr const char* StageFinish = "stage_finish";
    static constexpr const char* Customize = "customize";
    static constexpr const char* Share = "share";
    static constexpr const char* Purchase = "purchase";
    static constexpr const char* AdImpression = "ad_impression";
    static constexpr const char* AbGroup = "ab_group";
    static constexpr const char* Tutorial = "tutorial";
    static constexpr const char* LeaderboardPlace = "leaderboard_place";
    static constexpr const char* ChangeNickname = "change_nickname";
    static constexpr const char* OpenWindow = "open_window";
    static constexpr const char* ResourceCurrency = "resource_currency";
    static constexpr const char* TechData = "tech_data";
    static constexpr const char* LeaderboardAction = "leaderboard_action";

    // value vocabularies, passed on as their names
    enum class AdsType { interstitial = 0, rewarded = 1, banner = 2 };
    enum class AdsAvailable { success = 0, not_available = 1 };
    enum class AdsStarted { start = 0, fail = 1 };
    enum class AdsWatch { watched = 0, clicked = 1, canceled = 2 };
    static std::string ToString(AdsType value);
    static std::string ToString(AdsAvailable value);
    static std::string ToString(AdsStarted value);
    static std::string ToString(AdsWatch value);

    Handler_Firebase_Analytics();

    // the family
    /// "purchase" then "ad_impression", and the social network's purchase event at once.
    void LogRevenuePurchaseEvent(const std::string& adUnitIdentifier, const std::string& currency,
                                 const std::string& networkName, double value, const std::string& location,
                                 const std::string& adType) override;
    void LogVideoAdsAvailableEvent(const std::string& adType, const std::string& placement,
                                   const std::string& result) override;
    void LogVideoAdsStartedEvent(const std::string& adType, const std::string& placement,
                                 const std::string& result) override;
    void LogVideoAdsWatchEvent(const std::string& adType, const std::string& placement,
                               const std::string& result) override;
    void LogPaymentSucceedEvent(const std::string& inAppID, const std::string& currency, float price,
                                const std::string& inAppType);
    void LogRateUsEvent(const std::string& showReason, int rateResult);
    void LogTechnicalEvent(const std::string& stepName, int firstStart);
    void LogSettingsEvent(const std::string& action);
    void LogPopUpEvent(const std::string& popUpId, const std::string& showReason, const std::string& result);
    void LogLevelStartEvent(const std::string& levelName, const std::string& balloonID, const std::string& dotID,
                            const std::string& gameMode, int levelNumber, int modeStartCount);
    void LogLevelFinishEvent(const std::string& levelName, const std::string& balloonID, const std::string& dotID,
                             int time, int levels, int points, int continueCount, const std::string& gameMode, int best,
                             int isBest, const std::string& result, int levelNumber, int modeStartCount);
    void LogStageStartEvent(const std::string& levelName, const std::string& gameMode, const std::string& stagePreset,
                            int stageNumber, int levelNumber, int modeStartCount);
    void LogStageFinishEvent(const std::string& levelName, const std::string& balloonID, const std::string& dotID,
                             int time, int progress, int points, int continueCount, const std::string& gameMode,
                             const std::string& stagePreset, const std::string& result, int stageNumber,
                             int levelNumber, int modeStartCount);
    void LogCustomizeEvent(const std::string& itemId, const std::string& category, const std::string& reason,
                           const std::string& action);
    void LogShareEvent(const std::string& action);
    void LogAddAbGroup(const std::string& groupName);
    void LogRemoveAbGroup(const std::string& groupName);
    void LogTutorial(const std::string& stepName);
    void LogLeaderboardPlace(const std::string& leaderboardType, bool isWin, int value);
    void LogChangeNickname(bool isFirstChange);
    void LogOpenWindow(const std::string& window);
    void LogResourceCurrency(const std::string& resourceId, float difference, const std::string& itemId,
                             float currentAmount);
    void LogLeaderboardAction(const std::string& action, int place, int points, const std::string& leagueName,
                              const std::string& reason);
    /// The device's facts; the caller sends it once per install.
    void SendTechData();

    // the machinery
    /// Queues: the update action, the global parameters, then the log line.
    void LogEventWithGlobalParameters(std::function<void()> updateParamsAction, const std::string& key);
    /// Writes the entry with the current parameters to the application log.
    void LogEvent(const std::string& eventName);
    /// The social network's "fb_mobile_purchase"; nothing for a negative revenue. Runs on the caller's thread.
    void SendFacebookPurchased(const std::string& currency, const std::string& networkName, double revenue,
                               const std::string& adType);
    /// The suite's parameter objects of the current parameters; nothing sends them.
    std::vector<Outside::AnalyticsParameter> DictionaryToParams() const;

private:
    using List = std::vector<Parameter_Firebase>;
    /// Queues an entry whose own parameters are these.
    void Queue(const std::string& key, List eventParameters);
    /// Queues an entry whose own parameters are appended when it runs.
    void Queue(const std::string& key, std::function<void(List&)> fill);
    void QueueVideoAds(const char* key, const std::string& adType, const std::string& placement,
                       const std::string& result);

    // Shared with the queued entries, which may run after this handler is gone.
    std::shared_ptr<List> _parameters;
};

}  // namespace Vorn::Analytics
