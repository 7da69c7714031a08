#pragma once

#include <memory>
#include <string>

namespace VESTRA::Core {

/// The game's event log as the SDK writes to it: the purchase entries of a paid impression and
/// the ad wrappers' video-ad entries. The SDK declares it so that it never includes the game; the
/// game's log implements it and the game binds its maker when it registers with the runtime. The
/// SDK analytics component makes one when it is created and holds it for the process. Main thread
/// only.
class Bridge_Game_Event_Log {
public:
    using Maker = std::unique_ptr<Bridge_Game_Event_Log> (*)();

    virtual ~Bridge_Game_Event_Log() = default;

    virtual void LogRevenuePurchaseEvent(const std::string& adUnitIdentifier, const std::string& currency,
                                         const std::string& networkName, double value, const std::string& location,
                                         const std::string& adType) = 0;
    virtual void LogVideoAdsAvailableEvent(const std::string& adType, const std::string& placement,
                                           const std::string& result) = 0;
    virtual void LogVideoAdsStartedEvent(const std::string& adType, const std::string& placement,
                                         const std::string& result) = 0;
    virtual void LogVideoAdsWatchEvent(const std::string& adType, const std::string& placement,
                                       const std::string& result) = 0;

    /// A new log from the game's maker; without one, a log that drops every entry.
    static std::unique_ptr<Bridge_Game_Event_Log> Make();
    /// The game binds its log's maker here; null unbinds.
    static void BindMaker(Maker maker);
};

}  // namespace VESTRA::Core
