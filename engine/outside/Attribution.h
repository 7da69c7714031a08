#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/outside/Properties.h"

namespace Outside {

struct AttributionLinkParameters {
    std::string Deeplink;
    std::string Passthrough;
    bool IsDeferred = false;
};

struct AttributionEvent {
    std::string Name;
    /// The event's value, when it was sent with one.
    std::optional<double> Value;
    Properties Attributes;
};

struct AttributionAdRevenue {
    std::string Network;
    std::string Currency;
    double Revenue = 0;
};

/// Stand-in of the attribution SDK. Main thread only. Attribution and deep
/// links arrive only when a test delivers them.
class Attribution {
public:
    static void SetCustomUserId(const std::string& userId);
    static void Initialize();
    static bool IsInitialized();

    static void Event(const std::string& name);
    static void Event(const std::string& name, double value);
    static void Event(const std::string& name, const Properties& attributes);
    static void AdRevenue(const AttributionAdRevenue& revenue);

    /// One handler each; a later one replaces the earlier.
    static void SetDeviceAttributionHandler(std::function<void(const Properties&)> handler);
    static void SetLinkHandler(std::function<void(const AttributionLinkParameters&)> handler);

    struct Test {
        /// Calls the device-attribution handler (dropped without one).
        static void DeliverAttribution(const Properties& attribution);
        /// Calls the deep-link handler (dropped without one).
        static void ResolveLink(const AttributionLinkParameters& link);
        static std::vector<AttributionEvent> Events();
        static std::vector<AttributionAdRevenue> Revenues();
        static std::string CustomUserId();
    };

    static void Reset();
};

}  // namespace Outside
