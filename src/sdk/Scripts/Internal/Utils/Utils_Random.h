#pragma once

namespace VESTRA::Internal::Utils {

class Utils_Random {
public:
    /// Uniform in [10000000, 100000000).
    static int GetRandomNumber();
};

}  // namespace VESTRA::Internal::Utils
