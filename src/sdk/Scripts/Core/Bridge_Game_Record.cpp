/*
 * Resolves the save record through a bound source function, called again on each access, so no
 * pointer to the game's record is cached here. Current may return null, while Required falls back
 * to a single in-memory record. Values written to that fallback are not carried over when a source
 * is bound later.
 */
#include "sdk/Scripts/Core/Bridge_Game_Record.h"

#include "engine/core/Log.h"

namespace VESTRA::Core {

namespace {

Bridge_Game_Record::Source& BoundSource() {
    static Bridge_Game_Record::Source source = nullptr;
    return source;
}

// Stands in for a record the game never bound, so the SDK's own bookkeeping still runs.
class Record_In_Memory : public Bridge_Game_Record {
public:
    std::string UserId() override { return {}; }
    std::int64_t FirstTouchTimestamp() override { return 0; }
    int AmountSession() override { return _amountSession; }
    void SetAmountSession(int amountSession) override { _amountSession = amountSession; }
    std::optional<std::string> AdvertisingIdentifier() override { return _advertisingIdentifier; }
    void SetAdvertisingIdentifier(const std::string& id) override { _advertisingIdentifier = id; }
    int PlayCount() override { return 0; }
    int AmountInterstitialImpressions() override { return 0; }
    int LevelCount() override { return 0; }
    int SuccessfulLevels() override { return 0; }
    // Nothing to write: the fallback's values end with the process.
    void SaveUserData() override {}

private:
    // Session numbering starts at 1, so the fallback reports a first session until
    // SetAmountSession changes it.
    int _amountSession = 1;
    std::optional<std::string> _advertisingIdentifier;
};

}  // namespace

Bridge_Game_Record* Bridge_Game_Record::Current() {
    auto source = BoundSource();
    return source ? source() : nullptr;
}

Bridge_Game_Record& Bridge_Game_Record::Required() {
    // The fallback is also used when a bound source returns null, not only when none is bound.
    if (auto* record = Current()) return *record;
    static bool reported = false;
    if (!reported) {
        reported = true;
        Engine::Log::Error("VESTRA: the game bound no save record; the SDK keeps its session data in memory");
    }
    static Record_In_Memory record;
    return record;
}

void Bridge_Game_Record::Bind(Source source) { BoundSource() = source; }

}  // namespace VESTRA::Core
