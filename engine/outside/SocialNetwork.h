#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/outside/Properties.h"

namespace Outside {

struct SocialAppEvent {
    std::string Name;
    std::optional<double> ValueToSum;
    Properties Parameters;
};

/// Stand-in of the social network's SDK. Main thread only. Initialisation
/// answers at a later `Tick` (0.1 s); after a failed one `IsInitialized` stays
/// false and the callback still runs, as the real one does.
class SocialNetwork {
public:
    static void Init(std::function<void()> onInitComplete = {});
    static bool IsInitialized();
    static void ActivateApp();
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static void SetLimitEventUsage(bool limited);
    static void LogAppEvent(const std::string& name, std::optional<double> valueToSum = std::nullopt,
                            const Properties& parameters = {});

    struct Test {
        static void SetInitialisationFails(bool fails);
        static std::vector<SocialAppEvent> AppEvents();
        static int ActivationCount();
        static bool IsAdvertiserTrackingEnabled();
        static bool IsEventUsageLimited();
    };

    static void Reset();
};

}  // namespace Outside
