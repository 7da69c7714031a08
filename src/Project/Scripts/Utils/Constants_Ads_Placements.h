/*
 * Gives the ad placements compile-time names. Most values repeat their identifier, while
 * level_replay, sr_options, take_gift and leaderboard are lower case, so a value cannot be derived
 * from its identifier. They are plain character pointers: compare them as text, since == compares
 * addresses.
 */
#pragma once

namespace Vorn::Utils {

/// Placement names of the interstitial and rewarded ads.
class Constants_Ads_Placements {
public:
    static constexpr const char* LevelReplay = "level_replay";
    static constexpr const char* Debug = "Debug";
    static constexpr const char* SrOptions = "sr_options";
    static constexpr const char* LevelStart = "LevelStart";
    static constexpr const char* LevelWin = "LevelWin";
    static constexpr const char* LevelLose = "LevelLose";
    static constexpr const char* StageStart = "StageStart";
    static constexpr const char* StageWin = "StageWin";
    static constexpr const char* TakeGift = "take_gift";
    static constexpr const char* AfterBecomingActive = "AfterBecomingActive";
    static constexpr const char* GameWin = "GameWin";
    static constexpr const char* GameLose = "GameLose";
    static constexpr const char* DoubleScore = "DoubleScore";
    static constexpr const char* Leaderboard = "leaderboard";
};

}  // namespace Vorn::Utils
