/*
 * Gives named access to loose counters and settings in the preference store and holds no state of
 * its own. Each getter supplies the value that stands for a key not yet written, and the
 * increasing methods build on that getter, so the default is part of the counting. Writes come in
 * two kinds: plain ones wait in the store for a later flush, while flushed ones save the store at
 * once.
 */
#include "Project/Scripts/Data/Manager_Save_Load.h"

#include "Project/Scripts/GameCore/Manager_GPGS.h"

#include "engine/core/Numbers.h"
#include "engine/core/Prefs.h"
#include "engine/outside/DeviceFacts.h"

namespace Vorn::Data {

namespace {

using Prefs = Engine::Prefs;

std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) { return Prefs::GetInt(key, defaultValue); }
void SetInt(const std::string& key, std::int32_t value) { Prefs::SetInt(key, value); }
// Save takes no key: it flushes the store, so values left waiting by plain SetInt calls go out
// too.
void SetIntFlushed(const std::string& key, std::int32_t value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}
// Gives each index a key of its own: "ownBalloon" with 3 becomes "ownBalloon3".
std::string Indexed(const char* key, std::int32_t i) { return key + std::to_string(i); }
// Saved counters stop at INT_MAX instead of overflowing.
std::int32_t Next(std::int32_t counter) { return Engine::Numbers::SaturatingAdd(counter, 1); }

// These strings identify values already saved on devices. Correcting a spelling, as in
// "crntChallange_Chapter", would make the stored progress read as absent.
constexpr const char* kSeasonAttempt = "SeasonAttempt";
constexpr const char* kSpaceAttempt = "SpaceAttempt";
constexpr const char* kSeasonBest = "SeasonBest";
constexpr const char* kSpaceBest = "SpaceBest";
constexpr const char* kChapter = "crntChallange_Chapter";
constexpr const char* kLevel = "crntChallange_Level";
constexpr const char* kNpc = "crntChallange_Npc";
constexpr const char* kCompleteAllChapter = "isCompleteAllChapter";
constexpr const char* kPlayedBubble = "PlayedBubble";
constexpr const char* kPlayedWithTotal = "PlayedWithTotal";
constexpr const char* kGlobalSuccess = "GlobalSuccess";
constexpr const char* kOwnBalloon = "ownBalloon";
constexpr const char* kOwnProtector = "ownProtector";
constexpr const char* kRemainingAdsBalloon = "remainingAdsBalloon";
constexpr const char* kRemainingAdsProtector = "remainingAdsProtector";
constexpr const char* kSpaceLevel = "spacelevel";

}  // namespace

// Attempts count from 1, so the first increase stores 2.
std::int32_t Manager_Save_Load::getAttempt() { return GetInt(KEY_ATTEMPT, 1); }
void Manager_Save_Load::increaseAttempt() { SetInt(KEY_ATTEMPT, Next(getAttempt())); }

std::int32_t Manager_Save_Load::getBest() { return GetInt(KEY_BEST, 0); }

// Stores the given score without comparing it to the old best, so the caller decides whether it is
// a record. The local value is written before the report, which may throw.
void Manager_Save_Load::setBest(std::int32_t i) {
    SetInt(KEY_BEST, i);
    try {
        SendHighScore(i);
    } catch (...) {
        // The report is best effort; the local best stands either way.
    }
    setBestHeight(static_cast<float>(i));
}

void Manager_Save_Load::SendHighScore(std::int32_t score) { GameCore::Manager_GPGS::SendHighScore(score); }

void Manager_Save_Load::setBestHeight(float f) { Prefs::SetFloat(KEY_BEST_HEIGHT, f); }
// Reads back 3 less than was stored: after setBest(10) this returns 7. With nothing stored it
// returns -1 - 3 = -4, so a negative result can mean that no best exists.
float Manager_Save_Load::getBestHeight() { return Prefs::GetFloat(KEY_BEST_HEIGHT, -1.0f) - 3.0f; }

std::int32_t Manager_Save_Load::getSeasonAttempt() { return GetInt(kSeasonAttempt, 0); }
// The season and space counters default to 0, unlike getAttempt, and are flushed on each change.
void Manager_Save_Load::increaseSeasonAttempt() { SetIntFlushed(kSeasonAttempt, Next(getSeasonAttempt())); }
std::int32_t Manager_Save_Load::getSpaceAttempt() { return GetInt(kSpaceAttempt, 0); }
void Manager_Save_Load::increaseSpaceAttempt() { SetIntFlushed(kSpaceAttempt, Next(getSpaceAttempt())); }
std::int32_t Manager_Save_Load::getSeasonBest() { return GetInt(kSeasonBest, 0); }
void Manager_Save_Load::setSeasonBest(std::int32_t i) { SetIntFlushed(kSeasonBest, i); }
std::int32_t Manager_Save_Load::getSpaceBest() { return GetInt(kSpaceBest, 0); }
void Manager_Save_Load::setSpaceBest(std::int32_t i) { SetIntFlushed(kSpaceBest, i); }

std::int32_t Manager_Save_Load::getCurrentChallenge_Chapter() { return GetInt(kChapter, 0); }
void Manager_Save_Load::SetCurrentChallenge_chapter(std::int32_t chapter) { SetInt(kChapter, chapter); }
std::int32_t Manager_Save_Load::getCurrentChallenge_Level() { return GetInt(kLevel, 0); }
void Manager_Save_Load::SetCurrentChallenge_Level(std::int32_t level) { SetInt(kLevel, level); }
std::int32_t Manager_Save_Load::getCurrentChallenge_Npc() { return GetInt(kNpc, 0); }
void Manager_Save_Load::SetCurrentChallenge_Npc(std::int32_t npc) { SetInt(kNpc, npc); }

// Moves to the next level, or to level 0 of the next chapter, and returns true when the chapter
// changed. With LevelMax 5, level 3 becomes 4 and the result is false; level 4 becomes 0, the
// chapter goes up by one and the result is true. Levels therefore run from 0 to LevelMax - 1.
bool Manager_Save_Load::incCurrentChallenge(std::int32_t ChapterMax, std::int32_t LevelMax) {
    const std::int32_t level = getCurrentChallenge_Level();
    if (Next(level) < LevelMax) {
        SetInt(kLevel, Next(level));
    } else {
        SetInt(kLevel, 0);
        SetInt(kChapter, Next(getCurrentChallenge_Chapter()));
    }
    // The chapter is read again after the step above, so finishing the last chapter counts at
    // once: with ChapterMax 3, moving from chapter 2 to 3 stores 1. The mark is rewritten on every
    // call and returns to 0 if ChapterMax has grown.
    SetInt(kCompleteAllChapter, getCurrentChallenge_Chapter() >= ChapterMax ? 1 : 0);
    // Uses the level read at the start; the stored one may already be back at 0.
    return Next(level) >= LevelMax;
}

// Counts distinct types, not plays. Type 0 uses the key without an index and is covered by the
// total's default of 1. A first call with type 2 marks both keys and stores a total of 2;
// repeating type 2 or passing type 0 then changes nothing.
void Manager_Save_Load::increasePlayedBallsCount(std::int32_t type) {
    if (!Prefs::HasKey(kPlayedBubble)) SetInt(kPlayedBubble, 1);
    if (type != 0 && !Prefs::HasKey(Indexed(kPlayedBubble, type))) {
        SetInt(Indexed(kPlayedBubble, type), 1);
        SetInt(kPlayedWithTotal, Next(getPlayedWithBallsCount()));
    }
}
std::int32_t Manager_Save_Load::getPlayedWithBallsCount() { return GetInt(kPlayedWithTotal, 1); }

std::int32_t Manager_Save_Load::getRewardedCount() { return GetInt(KEY_REWARDED_IMPRESSION, 0); }
void Manager_Save_Load::IncreaseRewardedCount() { SetInt(KEY_REWARDED_IMPRESSION, Next(getRewardedCount())); }

// Despite its name this ends the first start: it stores 0, while a missing key reads as 1 and
// makes GetIsFirstStart true. The flush keeps the answer if the app is killed soon after.
void Manager_Save_Load::SetIsFirstStart() { SetIntFlushed(KEY_FIRST_START, 0); }
bool Manager_Save_Load::GetIsFirstStart() { return GetInt(KEY_FIRST_START, 1) == 1; }
std::int32_t Manager_Save_Load::getChallengeStar(std::int32_t i) { return GetInt(Indexed(KEY_STAR, i), 0); }
void Manager_Save_Load::increaseClickCount() { SetInt(KEY_CLICK_COUNT, Next(getClickCount())); }
std::int32_t Manager_Save_Load::getClickCount() { return GetInt(KEY_CLICK_COUNT, 0); }
void Manager_Save_Load::increaseAdImpression() { SetInt(KEY_AD_IMPRESSION, Next(getAdImpCount())); }
std::int32_t Manager_Save_Load::getAdImpCount() { return GetInt(KEY_AD_IMPRESSION, 0); }
std::int32_t Manager_Save_Load::getHeart() { return GetInt(KEY_HEART, 2); }
void Manager_Save_Load::ConfigSet() { SetInt(KEY_CONFIG_TEST, 1); }
bool Manager_Save_Load::isConfigSet() { return GetInt(KEY_CONFIG_TEST, 0) == 1; }
std::int32_t Manager_Save_Load::getTheme() { return GetInt(KEY_THEME, 0); }
void Manager_Save_Load::setTheme(std::int32_t i) { SetInt(KEY_THEME, i); }
// Derived from the device language on each call; a language not listed falls back to "EN". JP, CN
// and KR are not the ISO 639 language codes (ja, zh, ko), so a standard locale code cannot be
// swapped in. The three Chinese names share one code.
std::string Manager_Save_Load::getLanguage() {
    const std::string language = Outside::DeviceFacts::Current().SystemLanguage;
    if (language == "German") return "DE";
    if (language == "Spanish") return "ES";
    if (language == "French") return "FR";
    if (language == "Portuguese") return "PT";
    if (language == "Japanese") return "JP";
    if (language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional") return "CN";
    if (language == "Korean") return "KR";
    if (language == "Russian") return "RU";
    return "EN";
}

void Manager_Save_Load::setLanguage(const std::string& s) { Prefs::SetString(KEY_LANGUAGE, s); }

void Manager_Save_Load::setSeason(const std::string& s) {
    // Skips the write when the season is unchanged. A missing key compares as the text "NULL", so
    // passing that text to an empty store writes nothing.
    if (Prefs::GetString(KEY_CRNT_SEASON, "NULL") != s) Prefs::SetString(KEY_CRNT_SEASON, s);
}

void Manager_Save_Load::increaseGlobalSucces() { SetInt(kGlobalSuccess, Next(getGlobalSucces())); }
// Starts at 1, so the first increase stores 2.
std::int32_t Manager_Save_Load::getGlobalSucces() { return GetInt(kGlobalSuccess, 1); }

void Manager_Save_Load::increaseBalloonUsage(std::int32_t i) {
    // One grant is worth three uses, added to those left: 1 remaining becomes 4.
    SetIntFlushed(Indexed(kOwnBalloon, i), isBalloonActive(i) + 3);
}
// Returns the number of uses left, not a yes or no; the balloon counts as active while it is above
// 0.
std::int32_t Manager_Save_Load::isBalloonActive(std::int32_t i) { return GetInt(Indexed(kOwnBalloon, i), 0); }
void Manager_Save_Load::decreaseBalloonUsage(std::int32_t i) {
    // Stops at 0, so using a balloon that has no uses left writes nothing.
    if (isBalloonActive(i) > 0) SetIntFlushed(Indexed(kOwnBalloon, i), isBalloonActive(i) - 1);
}
void Manager_Save_Load::increaseProtectorUsage(std::int32_t i) {
    SetIntFlushed(Indexed(kOwnProtector, i), isProtectorActive(i) + 3);
}
// Not a switch: each call adds another three uses.
void Manager_Save_Load::activateProtector(std::int32_t i) { increaseProtectorUsage(i); }
std::int32_t Manager_Save_Load::isProtectorActive(std::int32_t i) { return GetInt(Indexed(kOwnProtector, i), 0); }
void Manager_Save_Load::decreaseProtectorUsage(std::int32_t i) {
    if (isProtectorActive(i) > 0) SetIntFlushed(Indexed(kOwnProtector, i), isProtectorActive(i) - 1);
}
std::int32_t Manager_Save_Load::getRemainingAdsForBalloon(std::int32_t i) {
    // An index never written starts at 3, so its first decrease stores 2. Each index counts
    // separately.
    return GetInt(Indexed(kRemainingAdsBalloon, i), 3);
}
void Manager_Save_Load::decreaseRemainingAdsForBalloon(std::int32_t i) {
    SetInt(Indexed(kRemainingAdsBalloon, i), getRemainingAdsForBalloon(i) - 1);
}
std::int32_t Manager_Save_Load::getRemainingAdsFoProtector(std::int32_t i) {
    return GetInt(Indexed(kRemainingAdsProtector, i), 3);
}
void Manager_Save_Load::decreaseRemainingAdsForProtector(std::int32_t i) {
    SetInt(Indexed(kRemainingAdsProtector, i), getRemainingAdsFoProtector(i) - 1);
}
void Manager_Save_Load::increaseSpaceLevel() { SetInt(kSpaceLevel, Next(getSpaceLevel())); }
// Space levels start at 1, unlike the challenge levels, which start at 0.
std::int32_t Manager_Save_Load::getSpaceLevel() { return GetInt(kSpaceLevel, 1); }

}  // namespace Vorn::Data
