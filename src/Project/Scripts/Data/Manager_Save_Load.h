#pragma once

#include <cstdint>
#include <string>

namespace Vorn::Data {

/// The game's loose saved values: one preference key per value, each read with a fixed default.
/// Writes are not saved to disk unless noted ("flushed"); the store writes the rest within a
/// second, with every save of the record and at quit. The keys are a stored format and keep their spelling
/// ("crntChallange"). All static; main thread only.
class Manager_Save_Load {
public:
    // keys
    static constexpr const char* KEY_ATTEMPT = "attempt";
    static constexpr const char* KEY_BEST = "best";
    static constexpr const char* KEY_STAR = "star";
    static constexpr const char* KEY_CLICK_COUNT = "AdclickCount";
    static constexpr const char* KEY_AD_IMPRESSION = "AdImpCount";
    static constexpr const char* KEY_REWARDED_IMPRESSION = "RewImpCount";
    static constexpr const char* KEY_HEART = "heart";
    static constexpr const char* KEY_BEST_HEIGHT = "bestHeight";
    static constexpr const char* KEY_CONFIG_TEST = "configSet";
    static constexpr const char* KEY_THEME = "theme";
    static constexpr const char* KEY_LANGUAGE = "language";
    static constexpr const char* KEY_CRNT_SEASON = "crnt_Season";
    static constexpr const char* KEY_FIRST_START = "first_start";
    static constexpr const char* KEY_PLAYER_SKIN = "";
    static constexpr const char* KEY_HEART_TYPE = "heart_Type";
    static constexpr const char* KEY_SLOW_MODE = "slowMode";
    static constexpr const char* KEY_MY_SEASON_SUCCESS = "seasonSuccess";

    // Normal mode
    /// "attempt", default 1.
    static std::int32_t getAttempt();
    static void increaseAttempt();
    /// "best", default 0.
    static std::int32_t getBest();
    /// Stores "best", reports it to the platform game service (a failing report is ignored),
    /// then stores the best height.
    static void setBest(std::int32_t i);
    static void setBestHeight(float f);
    /// "bestHeight" (default -1) minus 3.
    static float getBestHeight();

    // Season and Space
    static std::int32_t getSeasonAttempt();
    static void increaseSeasonAttempt();
    static std::int32_t getSpaceAttempt();
    static void increaseSpaceAttempt();
    static std::int32_t getSeasonBest();
    static void setSeasonBest(std::int32_t i);
    static std::int32_t getSpaceBest();
    static void setSpaceBest(std::int32_t i);

    // Challenge position (zero-based) and opponent
    static std::int32_t getCurrentChallenge_Chapter();
    static void SetCurrentChallenge_chapter(std::int32_t chapter);
    static std::int32_t getCurrentChallenge_Level();
    static void SetCurrentChallenge_Level(std::int32_t level);
    static std::int32_t getCurrentChallenge_Npc();
    static void SetCurrentChallenge_Npc(std::int32_t npc);
    /// After a won challenge level: the next level, or level 0 of the next chapter; sets
    /// "isCompleteAllChapter". True when the chapter was cleared.
    static bool incCurrentChallenge(std::int32_t ChapterMax, std::int32_t LevelMax);

    // markers and counters
    static void increasePlayedBallsCount(std::int32_t type);
    static std::int32_t getPlayedWithBallsCount();
    static std::int32_t getRewardedCount();
    static void IncreaseRewardedCount();

    // accessors nothing in the game calls; their keys are read by nothing else
    static void SetIsFirstStart();
    static bool GetIsFirstStart();
    static void getBalloons() {}
    static std::int32_t getChallengeStar(std::int32_t i);
    static void increaseClickCount();
    static std::int32_t getClickCount();
    static void increaseAdImpression();
    static std::int32_t getAdImpCount();
    static std::int32_t getHeart();
    static void ConfigSet();
    static bool isConfigSet();
    static std::int32_t getTheme();
    static void setTheme(std::int32_t i);
    /// The device language as a code: "EN", "DE", "ES", "FR", "PT", "JP", "CN", "KR", "RU"; "EN" otherwise.
    static std::string getLanguage();
    static void setLanguage(const std::string& s);
    static void setSeason(const std::string& s);
    static void increaseGlobalSucces();
    static std::int32_t getGlobalSucces();
    static std::int32_t getSeasonDefaultHeart() { return 0; }
    static std::int32_t getOneSeasonHeartTime() { return 0; }
    static std::int32_t getSeasonHeart() { return 3; }
    static void addSeasonHeart(std::int32_t) {}
    static void setNextSeasonTime(std::int64_t) {}
    static std::string getNextSeasonTime() { return "xx"; }
    static void increaseBalloonUsage(std::int32_t i);
    static std::int32_t isBalloonActive(std::int32_t i);
    static void decreaseBalloonUsage(std::int32_t i);
    static void increaseProtectorUsage(std::int32_t i);
    static void activateProtector(std::int32_t i);
    static std::int32_t isProtectorActive(std::int32_t i);
    static void decreaseProtectorUsage(std::int32_t i);
    static std::int32_t getRemainingAdsForBalloon(std::int32_t i);
    static void decreaseRemainingAdsForBalloon(std::int32_t i);
    static std::int32_t getRemainingAdsFoProtector(std::int32_t i);
    static void decreaseRemainingAdsForProtector(std::int32_t i);
    static void increaseSpaceLevel();
    static std::int32_t getSpaceLevel();

private:
    // The platform game service's best-score report; it joins with the game service.
    static void SendHighScore(std::int32_t score);
};

}  // namespace Vorn::Data
