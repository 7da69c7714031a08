#pragma once

namespace VESTRA::Analytics {

/// How a level ended, as the SDK's level reports carry it (a stored number).
enum class LevelStatus : int { Fail = 0, Success = 1, Start = 2, Restart = 3, Continue = 4 };

}  // namespace VESTRA::Analytics
