#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Project/Scripts/Leaderboards/Config_Leaderboard_League.h"

namespace Vorn::Items {
class IProvider_Items;
}

namespace Vorn::Leaderboards {

/// The ordered list of leagues; a league's index is its place in it, league 0 the first.
class Provider_Leaderboard_League_Configs {
public:
    static constexpr const char* AssetPath = "Configs/Provider_Leaderboard_League_Configs.json";

    /// Reads the asset. Throws Configs::Config_Error naming the file, the league and the field when
    /// a league cannot be read or its gift is no skin of the catalogue.
    static Provider_Leaderboard_League_Configs Load(const Items::IProvider_Items& items);
    static Provider_Leaderboard_League_Configs FromText(std::string_view text, const std::string& source,
                                                        const Items::IProvider_Items& items);

    const std::vector<std::shared_ptr<Config_Leaderboard_League>>& Config_Leaderboard_Leagues() const {
        return _leagues;
    }

private:
    std::vector<std::shared_ptr<Config_Leaderboard_League>> _leagues;
};

}  // namespace Vorn::Leaderboards
