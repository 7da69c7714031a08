#pragma once

namespace VESTRA::Internal::Utils {

class Utils_Internet_Connection {
public:
    /// True when the platform reports any network reachability.
    static bool IsConnected();
};

}  // namespace VESTRA::Internal::Utils
