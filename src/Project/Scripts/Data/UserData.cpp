/*
 * Builds the record of a first launch, supplies the default lists, and updates the counters and
 * currencies of a live record in place. CreateNew starts from the zero record and sets just the
 * fields that need another value, taking the id and the clock time from two local helpers.
 * Currency changes and the played-games total use saturating addition, so a huge saved number
 * stops at the limit instead of wrapping.
 */
#include "Project/Scripts/Data/UserData.h"
#include "engine/core/Numbers.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace Vorn::Data {

namespace {

// A random (version 4) GUID as 36-character hyphenated lower-case hex text.
std::string NewGuidText() {
    // Seeded once, on the first call; later ids continue the same sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    // The masks clear the version and variant bits before setting them: the third group then
    // starts with 4 and the fourth with 8, 9, a or b.
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

std::int64_t UtcNowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

UserData UserData::CreateNew() {
    UserData data;
    data.UserId = NewGuidText();
    data.FirstTouchTimestamp = UtcNowMilliseconds();
    data.AmountSession = 1;
    data.Location = VESTRA::Analytics::Location_Geo{};
    data.CompletedTutorialTriggers = DefaultTutorialTriggers();
    data.IsFirstStart = true;
    data.Customizations = DefaultCustomizations();
    data.CompletedLevelEventsNumbers = DefaultCompletedLevelEventsNumbers();
    data.CurrencyDictionary = {{CurrencyType::Cover, 3}, {CurrencyType::Charge, 3}, {CurrencyType::Revive, 3}};
    data.IsItemGuide = true;
    return data;
}

std::vector<Tutorial::Configs::TutorialTrigger> UserData::DefaultTutorialTriggers() {
    return {Tutorial::Configs::TutorialTrigger::None};
}

std::vector<CustomizationItemsData> UserData::DefaultCustomizations() {
    return {{CustomizationItemsType::Balloon, 0, {0}}, {CustomizationItemsType::Protector, 0, {0}}};
}

std::vector<std::int32_t> UserData::DefaultCompletedLevelEventsNumbers() {
    return {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 37, 45, 60, 75, 100, 135, 150};
}

std::int32_t UserData::LevelCount() const {
    // Saved counters may stand anywhere up to INT_MAX: the sum stops there too.
    using Engine::Numbers;
    return Numbers::SaturatingAdd(Numbers::SaturatingAdd(ChallengePlayedCount, ArcadePlayedCount),
                                  Numbers::SaturatingAdd(SeasonPlayedCount, SpacePlayedCount));
}

void UserData::AddCurrency(CurrencyType currencyType, std::int32_t value) {
    // The reference points into the map, so assigning to it updates the stored amount. An amount
    // of 3 with value -5 becomes -2.
    std::int32_t& amount = CurrencyDictionary[currencyType];
    amount = Engine::Numbers::SaturatingAdd(amount, value);
}

// The lookup inserts a missing key, so even a read can add an entry to the record; that is why
// this method is not const.
std::int32_t UserData::GetCurrency(CurrencyType currencyType) { return CurrencyDictionary[currencyType]; }

std::int32_t UserData::GetPlayedLevelsCount(Game::GameMode mode, bool increaseCount) {
    std::int32_t* counter = nullptr;
    switch (mode) {
        case Game::GameMode::Normal: counter = &ArcadePlayedCount; break;
        case Game::GameMode::Challenge: counter = &ChallengePlayedCount; break;
        case Game::GameMode::Season: counter = &SeasonPlayedCount; break;
        case Game::GameMode::Space: counter = &SpacePlayedCount; break;
    }
    // The switch has no default, so a value outside the four modes leaves the pointer null and
    // ends here, before any counter changes.
    if (!counter) {
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'mode')");
    }
    if (increaseCount) Engine::Numbers::Increment(*counter);
    return *counter;
}

void UserData::SetTutorialToCompleted(Tutorial::Configs::TutorialTrigger trigger) {
    CompletedTutorialTriggers.push_back(trigger);
}

}  // namespace Vorn::Data
