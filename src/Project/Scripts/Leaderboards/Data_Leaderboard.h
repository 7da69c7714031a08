/*
 * Four 32-bit counters that start at zero, with the table that ties each of them to its JSON key.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/JsonField.h"

namespace Vorn::Leaderboards {

/// The league's saved state inside the save record.
struct Data_Leaderboard {
    std::int32_t ScoreToCompleteCurrentLeague = 0;
    std::int32_t ScoreWhenPlayerStartCurrentLeague = 0;
    std::int32_t PlayerLeaderboardScore = 0;
    std::int32_t CurrentLeagueIndex = 0;

    // The key texts are the saved format: a member can be renamed freely, but a changed key no
    // longer matches what existing saves hold.
    static constexpr auto JsonFields() {
        return std::tuple{
            Engine::JsonKey("ScoreToCompleteCurrentLeague", &Data_Leaderboard::ScoreToCompleteCurrentLeague),
            Engine::JsonKey("ScoreWhenPlayerStartCurrentLeague", &Data_Leaderboard::ScoreWhenPlayerStartCurrentLeague),
            Engine::JsonKey("PlayerLeaderboardScore", &Data_Leaderboard::PlayerLeaderboardScore),
            Engine::JsonKey("CurrentLeagueIndex", &Data_Leaderboard::CurrentLeagueIndex),
        };
    }
};

}  // namespace Vorn::Leaderboards
