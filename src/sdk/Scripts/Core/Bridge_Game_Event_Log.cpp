/*
 * Makes event logs through a maker function kept in one process-wide slot, which is null until the
 * game binds it. Binding affects only later Make calls: a log already handed out stays as it is,
 * so the game must bind before the SDK asks for its log.
 */
#include "sdk/Scripts/Core/Bridge_Game_Event_Log.h"

namespace VESTRA::Core {

namespace {

Bridge_Game_Event_Log::Maker& BoundMaker() {
    static Bridge_Game_Event_Log::Maker maker = nullptr;
    return maker;
}

// Gives callers a real object when no maker is bound, so they can log without a null check.
class Log_Dropped : public Bridge_Game_Event_Log {
public:
    void LogRevenuePurchaseEvent(const std::string&, const std::string&, const std::string&, double, const std::string&,
                                 const std::string&) override {}
    void LogVideoAdsAvailableEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogVideoAdsStartedEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogVideoAdsWatchEvent(const std::string&, const std::string&, const std::string&) override {}
};

}  // namespace

std::unique_ptr<Bridge_Game_Event_Log> Bridge_Game_Event_Log::Make() {
    if (auto maker = BoundMaker()) return maker();
    return std::make_unique<Log_Dropped>();
}

void Bridge_Game_Event_Log::BindMaker(Maker maker) { BoundMaker() = maker; }

}  // namespace VESTRA::Core
