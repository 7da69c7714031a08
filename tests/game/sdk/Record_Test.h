/*
 * Stands in for the game's save data behind the SDK's Bridge_Game_Record interface. Tests write
 * the public fields directly, and the SDK reads and changes the same fields through the overrides.
 * One shared object serves both sides, so a value set in one test stays until something sets it
 * again.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/Scripts/Core/Bridge_Game_Record.h"

/// The game's save record as the SDK sees it, kept in memory by the test.
class Record_Test : public VESTRA::Core::Bridge_Game_Record {
public:
    std::string userId = "user-1";
    std::int64_t firstTouchTimestamp = 0;
    int amountSession = 1;
    std::optional<std::string> advertisingIdentifier;
    int successfulLevels = 0;

    std::string UserId() override { return userId; }
    std::int64_t FirstTouchTimestamp() override { return firstTouchTimestamp; }
    int AmountSession() override { return amountSession; }
    void SetAmountSession(int value) override { amountSession = value; }
    std::optional<std::string> AdvertisingIdentifier() override { return advertisingIdentifier; }
    void SetAdvertisingIdentifier(const std::string& id) override { advertisingIdentifier = id; }
    int PlayCount() override { return 0; }
    int AmountInterstitialImpressions() override { return 0; }
    int LevelCount() override { return 0; }
    int SuccessfulLevels() override { return successfulLevels; }
    // Nothing to write out: the fields themselves are the record.
    void SaveUserData() override {}

    static Record_Test& Instance() {
        static Record_Test record;
        return record;
    }
    // Hands out the shared static object, so the caller must not delete it.
    static VESTRA::Core::Bridge_Game_Record* Get() { return &Instance(); }
};
