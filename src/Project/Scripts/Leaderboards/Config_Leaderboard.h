#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonField.h"

namespace Vorn::Leaderboards {

/// The league's settings, one JSON object in the game setting "ranking_leaderboard".
struct Config_Leaderboard {
    /// "cumulative" adds every qualifying run's score, "fixed" keeps the best run; others add nothing.
    std::string ShowType;
    /// The league is shown from this challenge chapter and level on (0-based).
    std::int32_t ActivationChapter = 0;
    std::int32_t ActivationLevel = 0;
    /// Runs add to the league score from this challenge chapter and level on (0-based).
    std::int32_t ActivationLevelChapter = 0;
    std::int32_t ActivationLevelLevel = 0;
    std::int32_t LeagueBaseScore = 0;
    /// Entry 0 times the base score is the first league's target; entry k times the player's score
    /// when league k starts is league k's.
    std::vector<float> LeagueMultipliers;
    /// Double-score offers per showing of the league screens after a run; 0 or less: none.
    std::int32_t DoubleScoreLimitation = 0;

    static constexpr auto JsonFields() {
        using C = Config_Leaderboard;
        return std::tuple{
            Engine::JsonKey("show_type", &C::ShowType),
            Engine::JsonKey("activation_chapter", &C::ActivationChapter),
            Engine::JsonKey("activation_level", &C::ActivationLevel),
            Engine::JsonKey("activation_level_chapter", &C::ActivationLevelChapter),
            Engine::JsonKey("activation_level_level", &C::ActivationLevelLevel),
            Engine::JsonKey("league_base_score", &C::LeagueBaseScore),
            Engine::JsonKey("league_multipliers", &C::LeagueMultipliers),
            Engine::JsonKey("doublescore_limitation", &C::DoubleScoreLimitation),
        };
    }
};

}  // namespace Vorn::Leaderboards
