#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Project/Scripts/Data/CurrencyType.h"
#include "Project/Scripts/Data/CustomizationItemsData.h"
#include "Project/Scripts/Game/GameMode.h"
#include "Project/Scripts/Leaderboards/Data_Leaderboard.h"
#include "Project/Scripts/Tutorial/Configs/TutorialTrigger.h"
#include "engine/json/Json.h"
#include "sdk/Scripts/Analytics/Location_Geo.h"

namespace Vorn::Data {

/// The player's saved record, stored as indented JSON under the preference "data" and owned by
/// Manager_Save. A default-constructed record is the zero record a saved text is read into (every
/// number 0, every text and the location absent, every collection empty); CreateNew() gives the
/// record of a first launch. Main thread only; readers share the one record and change it in place.
class UserData {
public:
    // identity and counters
    std::string UserId;
    std::int64_t FirstTouchTimestamp = 0;
    std::int32_t AmountSession = 0;
    std::int32_t PlayCount = 0;
    std::int32_t Progress = 0;
    std::int32_t SuccessfulLevels = 0;
    std::optional<std::string> AdvertisingIdentifier;
    std::int32_t AmountInterstitialImpressions = 0;
    std::int32_t AmountRewardedImpressions = 0;
    std::int32_t AmountBannerImpressions = 0;
    std::optional<VESTRA::Analytics::Location_Geo> Location;

    // mode progress
    std::int32_t ChallengePlayedCount = 0;
    std::int32_t ArcadePlayedCount = 0;
    std::int32_t LevelWinInArcadeCount = 0;
    std::optional<std::string> LastSavedLevelId;
    std::int32_t SeasonPlayedCount = 0;
    std::int32_t SpacePlayedCount = 0;
    std::int32_t CurrentArcadeLevel = 0;
    std::int32_t CurrentSeasonLevel = 0;
    std::int32_t CurrentSpaceLevel = 0;
    std::int32_t WinsInEndlessMode = 0;
    std::vector<Tutorial::Configs::TutorialTrigger> CompletedTutorialTriggers;
    /// The arcade levels' saved states, kept as their JSON objects until the arcade level record
    /// reads them.
    std::vector<Engine::JsonValue> Config_Arcade_Levels;
    std::int32_t VictoriesCountInArcade = 0;
    std::int32_t VictoriesCountInChallenge = 0;
    bool IsNicknameChanged = false;
    bool Payer = false;
    /// Whole seconds of play, folded in by every save.
    std::int32_t Playtime = 0;
    bool IsFirstStart = false;

    // items, skins, gifts, league, currencies
    std::vector<CustomizationItemsData> Customizations;
    std::vector<std::int32_t> CompletedLevelEventsNumbers;
    std::vector<std::string> ItemsIds;
    std::map<std::string, std::int32_t> ItemsForReward;
    std::int32_t AttemptsCount = 0;
    std::optional<std::string> UsedBalloonId;
    std::optional<std::string> UsedProtectorId;
    std::int32_t CurrentCountGameToGift = 0;
    Leaderboards::Data_Leaderboard Data_Leaderboard;
    std::map<CurrencyType, std::int32_t> CurrencyDictionary;
    bool IsItemGuide = false;

    /// The record of a launch that finds no saved text: a new id, now as the first touch, one
    /// session, three of each prop, the milestone list and the two legacy skin records.
    static UserData CreateNew();

    // defaults that a loaded record is back-filled with
    static std::vector<Tutorial::Configs::TutorialTrigger> DefaultTutorialTriggers();
    static std::vector<CustomizationItemsData> DefaultCustomizations();
    static std::vector<std::int32_t> DefaultCompletedLevelEventsNumbers();

    // operations
    /// The four played-games counters together; written to the text as "LevelCount".
    std::int32_t LevelCount() const;
    /// Adds a 0 entry for a missing currency, then `value` (signed, no lower bound).
    void AddCurrency(CurrencyType currencyType, std::int32_t value);
    /// Adds a 0 entry for a missing currency, then returns the amount.
    std::int32_t GetCurrency(CurrencyType currencyType);
    /// The mode's played counter, first raised by one when asked. Throws std::out_of_range
    /// (parameter "mode") for a value that is no mode.
    std::int32_t GetPlayedLevelsCount(Game::GameMode mode, bool increaseCount);
    /// Appends the trigger, also when it is present already.
    void SetTutorialToCompleted(Tutorial::Configs::TutorialTrigger trigger);

    static constexpr auto JsonFields() {
        using U = UserData;
        return std::tuple{
            Engine::JsonKey("user_id", &U::UserId),
            Engine::JsonKey("first_touch_timestamp", &U::FirstTouchTimestamp),
            Engine::JsonKey("amount_session", &U::AmountSession),
            Engine::JsonKey("PlayCount", &U::PlayCount),
            Engine::JsonKey("Progress", &U::Progress),
            Engine::JsonKey("SuccessfulLevels", &U::SuccessfulLevels),
            Engine::JsonKey("advertising_id", &U::AdvertisingIdentifier),
            Engine::JsonKey("amount_inter_impressions", &U::AmountInterstitialImpressions),
            Engine::JsonKey("amount_rewarded_impressions", &U::AmountRewardedImpressions),
            Engine::JsonKey("amount_banner_impressions", &U::AmountBannerImpressions),
            Engine::JsonKey("geo", &U::Location),
            Engine::JsonKey("ChallengePlayedCount", &U::ChallengePlayedCount),
            Engine::JsonKey("ArcadePlayedCount", &U::ArcadePlayedCount),
            Engine::JsonKey("LevelWinInArcadeCount", &U::LevelWinInArcadeCount),
            Engine::JsonKey("LastSavedLevelId", &U::LastSavedLevelId),
            Engine::JsonKey("SeasonPlayedCount", &U::SeasonPlayedCount),
            Engine::JsonKey("SpacePlayedCount", &U::SpacePlayedCount),
            Engine::JsonKey("CurrentArcadeLevel", &U::CurrentArcadeLevel),
            Engine::JsonKey("CurrentSeasonLevel", &U::CurrentSeasonLevel),
            Engine::JsonKey("CurrentSpaceLevel", &U::CurrentSpaceLevel),
            Engine::JsonKey("WinsInEndlessMode", &U::WinsInEndlessMode),
            Engine::JsonKey("CompletedTutorialTriggers", &U::CompletedTutorialTriggers),
            Engine::JsonKey("Config_Arcade_Levels", &U::Config_Arcade_Levels),
            Engine::JsonKey("VictoriesCountInArcade", &U::VictoriesCountInArcade),
            Engine::JsonKey("VictoriesCountInChallenge", &U::VictoriesCountInChallenge),
            Engine::JsonKey("IsNicknameChanged", &U::IsNicknameChanged),
            Engine::JsonKey("Payer", &U::Payer),
            Engine::JsonKey("Playtime", &U::Playtime),
            Engine::JsonKey("IsFirstStart", &U::IsFirstStart),
            Engine::JsonKey("Customizations", &U::Customizations),
            Engine::JsonKey("CompletedLevelEventsNumbers", &U::CompletedLevelEventsNumbers),
            Engine::JsonKey("ItemsIds", &U::ItemsIds),
            Engine::JsonKey("ItemsForReward", &U::ItemsForReward),
            Engine::JsonKey("AttemptsCount", &U::AttemptsCount),
            Engine::JsonKey("UsedBalloonId", &U::UsedBalloonId),
            Engine::JsonKey("UsedProtectorId", &U::UsedProtectorId),
            Engine::JsonKey("CurrentCountGameToGift", &U::CurrentCountGameToGift),
            Engine::JsonKey("Data_Leaderboard", &U::Data_Leaderboard),
            Engine::JsonKey("CurrencyDictionary", &U::CurrencyDictionary),
            Engine::JsonKey("ItemGuide", &U::IsItemGuide),
            Engine::JsonOutput<U>("LevelCount", &U::LevelCount),
        };
    }
};

}  // namespace Vorn::Data
