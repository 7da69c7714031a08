#pragma once

#include <cstdint>

namespace Vorn::Game {

/// The four ways to play; analytics send the names as text.
enum class GameMode : std::int32_t { Normal = 0, Challenge = 1, Season = 2, Space = 3 };

}  // namespace Vorn::Game
