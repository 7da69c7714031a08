/*
 * Turns game events into named parameter lists and writes them to the application log from jobs on
 * the dispatcher. An event method passes its name and values to Queue, which wraps them in an
 * update action for LogEventWithGlobalParameters; the job then clears the list, fills it, appends
 * the global parameters and writes the entry. The jobs of one handler reuse a single list, so they
 * must run one after another, and each queued event has to clear it before filling it. LogEvent,
 * DictionaryToParams and the social network's purchase event bypass the queue and act during the
 * call.
 */
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"

#include <exception>
#include <stdexcept>

#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Utils/Dispatcher_Simple.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/Journal.h"
#include "engine/outside/SocialNetwork.h"

namespace Vorn::Analytics {
namespace {

using List = std::vector<Parameter_Firebase>;

// Numbers wrapped here reach Parameter_Firebase as 64-bit integers, while those passed through
// std::to_string reach it as text. Swapping one for the other changes the type of the parameter.
std::int64_t I64(int value) { return static_cast<std::int64_t>(value); }

// Throws instead of returning null, so that the try blocks of AppendGlobalParameters turn a
// missing save record into a logged error and a skipped parameter.
Data::Manager_Save& SaveOwner() {
    auto* save = Data::Manager_Save::Instance();
    if (!save) throw std::runtime_error("the save record is not available");
    return *save;
}

// "payer", "level_count", "playtime" and "ab_group": an error skips that parameter (for the
// first two, it and the ones after it) and the entry is still written.
void AppendGlobalParameters(List& list) {
    // The payer flag is appended before the level count is read, so if the count throws, the entry
    // still carries "payer". Each block has its own catch so that a failure here does not cost the
    // entry its play time or group.
    try {
        Data::UserData& record = SaveOwner().UserData();
        list.emplace_back("payer", record.Payer ? "1" : "0");
        list.emplace_back("level_count", std::to_string(record.LevelCount()));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[FirebaseHandler] payer and level_count: ") + e.what());
    }
    try {
        const auto* tracking = SaveOwner().TimeTracking();
        // Missing tracking is raised as an exception to share the catch below with a missing save
        // record; either way "playtime" is left out rather than written as zero.
        if (!tracking) throw std::runtime_error("the play time is not tracked yet");
        list.emplace_back("playtime", std::to_string(tracking->TotalUsageTimeInSeconds()));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[FirebaseHandler] playtime: ") + e.what());
    }
    try {
        list.emplace_back("ab_group", Engine::Prefs::GetString("ab_group", "default"));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[FirebaseHandler] ab_group: ") + e.what());
    }
}

// Builds the whole entry as one string and logs it with a single call, which keeps the parameters
// together under their event name. They appear in list order, the event's own before the global
// ones; an empty list leaves just the heading.
void WriteEntry(const List& list, const std::string& eventName) {
    std::string line = "[FirebaseHandler] Event name: " + eventName + " \nParameters:";
    for (const Parameter_Firebase& p : list) line += "\n\t" + p.Name + " : " + p.ValueText();
    Engine::Log::Info(line);
}

// Tests for the one unreachable state, so every other state gives "1" and the kind of network is
// not told apart.
std::string ConnectionText() {
    return Outside::DeviceFacts::Reachability() == Outside::NetworkReachability::NotReachable ? "0" : "1";
}

}  // namespace

// The switch has no default; a value cast from outside the enumerators falls through to the empty
// string after it.
std::string Handler_Firebase_Analytics::ToString(AdsType value) {
    switch (value) {
        case AdsType::interstitial: return "interstitial";
        case AdsType::rewarded: return "rewarded";
        case AdsType::banner: return "banner";
    }
    return "";
}

// Has no empty result: whatever is not success, even a value outside the enumerators, reads as
// "not_available". AdsStarted below treats "fail" the same way.
std::string Handler_Firebase_Analytics::ToString(AdsAvailable value) {
    return value == AdsAvailable::success ? "success" : "not_available";
}

std::string Handler_Firebase_Analytics::ToString(AdsStarted value) {
    return value == AdsStarted::start ? "start" : "fail";
}

std::string Handler_Firebase_Analytics::ToString(AdsWatch value) {
    switch (value) {
        case AdsWatch::watched: return "watched";
        case AdsWatch::clicked: return "clicked";
        case AdsWatch::canceled: return "canceled";
    }
    return "";
}

// The list is created here and no method puts another in its place, so the pointers copied into
// queued jobs and the one read by LogEvent refer to the same list.
Handler_Firebase_Analytics::Handler_Firebase_Analytics() : _parameters(std::make_shared<List>()) {}

// --- machinery

void Handler_Firebase_Analytics::LogEventWithGlobalParameters(std::function<void()> updateParamsAction,
                                                              const std::string& key) {
    // The job captures this local copy of the pointer and not the handler itself, which keeps the
    // list alive for as long as the job is waiting.
    std::shared_ptr<List> parameters = _parameters;
    // The order matters: the update comes first because the one supplied by Queue clears the list,
    // which would wipe global parameters added before it. Nothing is cleared here, so with an
    // empty update the entry carries whatever the list already held plus a new set of global
    // parameters.
    Utils::Dispatcher_Simple::Instance().Enqueue([parameters, update = std::move(updateParamsAction), key] {
        if (update) update();
        AppendGlobalParameters(*parameters);
        WriteEntry(*parameters, key);
    });
}

// Both the clearing and the filling happen inside the job, not at the time of the call. Two events
// queued in the same frame therefore do not mix: the second job empties what the first one wrote
// out and starts afresh. Anything that fill reads for itself is read when the job runs.
void Handler_Firebase_Analytics::Queue(const std::string& key, std::function<void(List&)> fill) {
    std::shared_ptr<List> parameters = _parameters;
    LogEventWithGlobalParameters(
        [parameters, fill = std::move(fill)] {
            parameters->clear();
            fill(*parameters);
        },
        key);
}

// For values known at the time of the call: the job owns this copy of them, so later changes on
// the caller's side do not reach the entry.
void Handler_Firebase_Analytics::Queue(const std::string& key, List eventParameters) {
    Queue(key, [eventParameters = std::move(eventParameters)](List& list) {
        list.insert(list.end(), eventParameters.begin(), eventParameters.end());
    });
}

// Writes during the call, with no queueing and no global parameters added. Jobs leave the list
// filled after writing, so following a "rate_us" entry this would log that event's two parameters
// and its global ones under the new name.
void Handler_Firebase_Analytics::LogEvent(const std::string& eventName) { WriteEntry(*_parameters, eventName); }

// Converts whatever the last job left in the list, in the same order. The result is a separate
// vector, so later jobs do not change it.
std::vector<Outside::AnalyticsParameter> Handler_Firebase_Analytics::DictionaryToParams() const {
    std::vector<Outside::AnalyticsParameter> out;
    for (const Parameter_Firebase& p : *_parameters) out.push_back(p.Parameter());
    return out;
}

void Handler_Firebase_Analytics::SendFacebookPurchased(const std::string& currency, const std::string& networkName,
                                                       double revenue, const std::string& adType) {
    if (revenue < 0) return;
    // Raises small amounts to a floor of 0.01: both 0 and 0.004 are sent as 0.01, while 0.25 stays
    // 0.25. Larger values pass through float and back, which drops digits beyond float precision,
    // so 0.1 becomes about 0.1000000015.
    const double value = revenue < 0.01 ? 0.01 : static_cast<double>(static_cast<float>(revenue));
    Outside::SocialNetwork::LogAppEvent(
        "fb_mobile_purchase", value,
        {{"fb_content_type", adType}, {"fb_content_id", networkName}, {"fb_currency", currency}});
}

// --- the family

void Handler_Firebase_Analytics::LogRevenuePurchaseEvent(const std::string& adUnitIdentifier,
                                                         const std::string& currency, const std::string& networkName,
                                                         double value, const std::string& location,
                                                         const std::string& adType) {
    // Built once and copied into both entries, so "purchase" and "ad_impression" carry identical
    // values. The ad type is not among them; it goes to the social network call alone.
    const List list{{"adUnitIdentifier", adUnitIdentifier},
                    {"currency", currency},
                    {"networkName", networkName},
                    {"value", value},
                    {"location", location}};
    Queue(Purchase, list);
    Queue(AdImpression, list);
    // A negative value is dropped inside this call, but the two log entries above have been queued
    // by then and are still written.
    SendFacebookPurchased(currency, networkName, value, adType);
}

// Shared by the three video ad events, which differ just in their event name. The strings are
// captured by value because the job outlives the call, whereas the connection is looked up when
// the job runs and so describes that moment, not the moment of the call.
void Handler_Firebase_Analytics::QueueVideoAds(const char* key, const std::string& adType, const std::string& placement,
                                               const std::string& result) {
    Queue(key, [adType, placement, result](List& list) {
        list.emplace_back("ad_type", adType);
        list.emplace_back("placement", placement);
        list.emplace_back("result", result);
        list.emplace_back("connection", ConnectionText());
    });
}

void Handler_Firebase_Analytics::LogVideoAdsAvailableEvent(const std::string& adType, const std::string& placement,
                                                           const std::string& result) {
    QueueVideoAds(VideoAdsAvailable, adType, placement, result);
}

void Handler_Firebase_Analytics::LogVideoAdsStartedEvent(const std::string& adType, const std::string& placement,
                                                         const std::string& result) {
    QueueVideoAds(VideoAdsStarted, adType, placement, result);
}

void Handler_Firebase_Analytics::LogVideoAdsWatchEvent(const std::string& adType, const std::string& placement,
                                                       const std::string& result) {
    QueueVideoAds(VideoAdsWatch, adType, placement, result);
}

// The price is turned into text, not passed as a number. Widening to double keeps the float's
// exact value, so 4.99f arrives at NumberText as about 4.98999977.
void Handler_Firebase_Analytics::LogPaymentSucceedEvent(const std::string& inAppID, const std::string& currency,
                                                        float price, const std::string& inAppType) {
    Queue(PaymentSucceed, List{{"inapp_id", inAppID},
                               {"currency", currency},
                               {"price", Outside::NumberText(static_cast<double>(price))},
                               {"inapp_type", inAppType}});
}

void Handler_Firebase_Analytics::LogRateUsEvent(const std::string& showReason, int rateResult) {
    Queue(RateUs, List{{"show_reason", showReason}, {"rate_result", std::to_string(rateResult)}});
}

void Handler_Firebase_Analytics::LogTechnicalEvent(const std::string& stepName, int firstStart) {
    Queue(Technical, List{{"step_name", stepName}, {"first_start", std::to_string(firstStart)}});
}

void Handler_Firebase_Analytics::LogSettingsEvent(const std::string& action) {
    Queue(Setting, List{{"action", action}});
}

void Handler_Firebase_Analytics::LogPopUpEvent(const std::string& popUpId, const std::string& showReason,
                                               const std::string& result) {
    Queue(PopUp, List{{"pop_up_id", popUpId}, {"show_reason", showReason}, {"result", result}});
}

// Level number and mode start count are passed as integers here and in the other level and stage
// events, so entries for one level can be matched on the same type.
void Handler_Firebase_Analytics::LogLevelStartEvent(const std::string& levelName, const std::string& balloonID,
                                                    const std::string& dotID, const std::string& gameMode,
                                                    int levelNumber, int modeStartCount) {
    Queue(LevelStart, List{{"level_name", levelName},
                           {"balloon_id", balloonID},
                           {"dot_id", dotID},
                           {"game_mode", gameMode},
                           {"level_number", I64(levelNumber)},
                           {"mode_start_count", I64(modeStartCount)}});
}

// The values are recorded as given: nothing here checks that best is at least points or that
// isBest agrees with them, so the caller must keep them consistent. The time, score and count
// fields go out as text, unlike the last two.
void Handler_Firebase_Analytics::LogLevelFinishEvent(const std::string& levelName, const std::string& balloonID,
                                                     const std::string& dotID, int time, int levels, int points,
                                                     int continueCount, const std::string& gameMode, int best,
                                                     int isBest, const std::string& result, int levelNumber,
                                                     int modeStartCount) {
    Queue(LevelFinish, List{{"level_name", levelName},
                            {"balloon_id", balloonID},
                            {"dot_id", dotID},
                            {"time", std::to_string(time)},
                            {"levels", std::to_string(levels)},
                            {"points", std::to_string(points)},
                            {"continue", std::to_string(continueCount)},
                            {"game_mode", gameMode},
                            {"best", std::to_string(best)},
                            {"is_best", std::to_string(isBest)},
                            {"result", result},
                            {"level_number", I64(levelNumber)},
                            {"mode_start_count", I64(modeStartCount)}});
}

// The stage number is sent as text although the level number beside it is an integer; the stage
// finish event does the same, so the pair stays comparable.
void Handler_Firebase_Analytics::LogStageStartEvent(const std::string& levelName, const std::string& gameMode,
                                                    const std::string& stagePreset, int stageNumber, int levelNumber,
                                                    int modeStartCount) {
    Queue(StageStart, List{{"level_name", levelName},
                           {"game_mode", gameMode},
                           {"stage_preset", stagePreset},
                           {"stage_number", std::to_string(stageNumber)},
                           {"level_number", I64(levelNumber)},
                           {"mode_start_count", I64(modeStartCount)}});
}

// Unlike the level finish event this has no best score, and carries the progress and the stage
// preset instead. Result is passed separately from progress, so the caller has to derive one from
// the other.
void Handler_Firebase_Analytics::LogStageFinishEvent(const std::string& levelName, const std::string& balloonID,
                                                     const std::string& dotID, int time, int progress, int points,
                                                     int continueCount, const std::string& gameMode,
                                                     const std::string& stagePreset, const std::string& result,
                                                     int stageNumber, int levelNumber, int modeStartCount) {
    Queue(StageFinish, List{{"level_name", levelName},
                            {"balloon_id", balloonID},
                            {"dot_id", dotID},
                            {"time", std::to_string(time)},
                            {"progress", std::to_string(progress)},
                            {"points", std::to_string(points)},
                            {"continue", std::to_string(continueCount)},
                            {"game_mode", gameMode},
                            {"stage_preset", stagePreset},
                            {"result", result},
                            {"stage_number", std::to_string(stageNumber)},
                            {"level_number", I64(levelNumber)},
                            {"mode_start_count", I64(modeStartCount)}});
}

void Handler_Firebase_Analytics::LogCustomizeEvent(const std::string& itemId, const std::string& category,
                                                   const std::string& reason, const std::string& action) {
    Queue(Customize, List{{"item_id", itemId}, {"category", category}, {"reason", reason}, {"action", action}});
}

void Handler_Firebase_Analytics::LogShareEvent(const std::string& action) { Queue(Share, List{{"action", action}}); }

// Adding and removing share one event name and are told apart by "action". The group concerned is
// in "ab_group_name"; the global "ab_group" parameter is read from the preferences when the job
// runs and may name a different group.
void Handler_Firebase_Analytics::LogAddAbGroup(const std::string& groupName) {
    Queue(AbGroup, List{{"action", "add"}, {"ab_group_name", groupName}});
}

void Handler_Firebase_Analytics::LogRemoveAbGroup(const std::string& groupName) {
    Queue(AbGroup, List{{"action", "remove"}, {"ab_group_name", groupName}});
}

void Handler_Firebase_Analytics::LogTutorial(const std::string& stepName) {
    Queue(Tutorial, List{{"step_name", stepName}});
}

// The flag is stored as a reason, so a place reported after a loss reads "level_lose"; the value
// stays an integer.
void Handler_Firebase_Analytics::LogLeaderboardPlace(const std::string& leaderboardType, bool isWin, int value) {
    Queue(LeaderboardPlace, List{{"leaderboard_type", leaderboardType},
                                 {"reason", isWin ? "level_win" : "level_lose"},
                                 {"value", I64(value)}});
}

// Written as the words "True" and "False", unlike the payer flag, which is "1" or "0".
void Handler_Firebase_Analytics::LogChangeNickname(bool isFirstChange) {
    Queue(ChangeNickname, List{{"first_change", isFirstChange ? "True" : "False"}});
}

void Handler_Firebase_Analytics::LogOpenWindow(const std::string& window) {
    Queue(OpenWindow, List{{"window_id", window}});
}

// The casts cut the fraction off towards zero: a difference of 2.9 is logged as 2, -2.9 as -2 and
// 0.5 as 0. Both amounts must fit in a 64-bit integer, as converting a larger float is undefined.
void Handler_Firebase_Analytics::LogResourceCurrency(const std::string& resourceId, float difference,
                                                     const std::string& itemId, float currentAmount) {
    Queue(ResourceCurrency, List{{"resource_id", resourceId},
                                 {"value", std::to_string(static_cast<std::int64_t>(difference))},
                                 {"item_id", itemId},
                                 {"resource_balance", std::to_string(static_cast<std::int64_t>(currentAmount))}});
}

void Handler_Firebase_Analytics::LogLeaderboardAction(const std::string& action, int place, int points,
                                                      const std::string& leagueName, const std::string& reason) {
    Queue(LeaderboardAction, List{{"action", action},
                                  {"place", std::to_string(place)},
                                  {"points", std::to_string(points)},
                                  {"league_name", leagueName},
                                  {"reason", reason}});
}

// The device facts and the frame rate are read during the call, on the caller's thread; the job
// just writes the finished text.
void Handler_Firebase_Analytics::SendTechData() {
    const Outside::DeviceInfo device = Outside::DeviceFacts::Current();
    // Gives text such as "1080 x 2400 @ 60Hz". The rate is the application's target, not a
    // measured one, and a target of zero or below, meaning none was set, is shown as 60.
    const std::string resolution =
        std::to_string(device.ScreenWidth) + " x " + std::to_string(device.ScreenHeight) + " @ " +
        std::to_string(Engine::Application::TargetFrameRate() > 0 ? Engine::Application::TargetFrameRate() : 60) + "Hz";
    Queue(TechData, List{{"ram", std::to_string(device.SystemMemoryMb)},
                         {"gpu_name", device.GraphicsDeviceName},
                         {"cpu_name", device.ProcessorType},
                         {"cpu_cores", std::to_string(device.ProcessorCount)},
                         {"cpu_freq", std::to_string(device.ProcessorFrequencyMhz)},
                         {"resolution", resolution},
                         {"density", Outside::NumberText(static_cast<double>(device.ScreenDpi))}});
}

}  // namespace Vorn::Analytics
