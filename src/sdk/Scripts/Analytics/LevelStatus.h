#pragma once

#include <string>

namespace VESTRA::Analytics {

/// How a level went, as the SDK's level events and ad conditions record it.
enum class LevelStatus : int { Fail = 0, Success = 1, Start = 2, Restart = 3, Continue = 4 };

/// The value's name ("Fail", "Success", ...), as log lines write it; its number for any other.
std::string LevelStatusName(LevelStatus status);

}  // namespace VESTRA::Analytics
