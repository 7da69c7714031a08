#pragma once

namespace VESTRA::Internal::Utils {

class Utils_Network {
public:
    /// Reachable through the local-area network.
    static bool IsConnectedViaWifi();
    /// Reachable through the carrier's data network.
    static bool IsConnectedViaCarrier();
};

}  // namespace VESTRA::Internal::Utils
