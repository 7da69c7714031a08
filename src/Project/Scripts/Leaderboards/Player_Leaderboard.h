#pragma once

#include <cstdint>
#include <string>

namespace Vorn::Leaderboards {

/// One bot of the league.
struct Player_Leaderboard {
    std::string Name;
    std::int32_t Score = 0;
};

}  // namespace Vorn::Leaderboards
