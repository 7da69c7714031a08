#pragma once

#include <string>

namespace VESTRA::Internal::Utils {

/// Share of ad revenue that stays after the store's and taxes' cut, per country code.
class Info_Country_Net_Revenue {
public:
    /// Case-insensitive; 0.7 for a code not in the table.
    static double GetMultiplier(const std::string& country);
};

}  // namespace VESTRA::Internal::Utils
