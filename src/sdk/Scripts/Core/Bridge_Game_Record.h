#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace VESTRA::Core {

/// The game's saved player record as the SDK keeps its data in it: the user's identity, the
/// session number, the advertising id, the play and interstitial counts, the total of played
/// games, and the record's save. The SDK
/// declares it so that it never includes the game; the game implements it over its record and
/// binds it when it registers with the runtime. Main thread only.
class Bridge_Game_Record {
public:
    /// Gives the game's record, making its owner on first use as the owner's own accessor does.
    using Source = Bridge_Game_Record* (*)();

    virtual ~Bridge_Game_Record() = default;

    virtual std::string UserId() = 0;
    /// Unix ms of the first launch.
    virtual std::int64_t FirstTouchTimestamp() = 0;
    virtual int AmountSession() = 0;
    virtual void SetAmountSession(int amountSession) = 0;
    virtual std::optional<std::string> AdvertisingIdentifier() = 0;
    virtual void SetAdvertisingIdentifier(const std::string& id) = 0;
    virtual int PlayCount() = 0;
    virtual int AmountInterstitialImpressions() = 0;
    /// The played-games counters of every mode together.
    virtual int LevelCount() = 0;
    /// The levels won so far.
    virtual int SuccessfulLevels() = 0;
    /// Writes the record to the preference store.
    virtual void SaveUserData() = 0;

    /// The game's record; null when the game bound none.
    static Bridge_Game_Record* Current();
    /// The game's record or, when the game bound none, one kept in memory for the process (an
    /// error is logged the first time), for the paths that expect a record to exist.
    static Bridge_Game_Record& Required();
    /// The game binds its record here; null unbinds.
    static void Bind(Source source);
};

}  // namespace VESTRA::Core
