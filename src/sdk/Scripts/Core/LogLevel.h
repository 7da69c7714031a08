#pragma once

namespace VESTRA::Core {

/// How much the SDK logger prints; any int may be stored (below 0 silences it).
enum class LogLevel : int { Error = 0, Warning = 1, Info = 2, Debug = 3 };

}  // namespace VESTRA::Core
