#pragma once

#include <cstdint>

namespace Vorn::Tutorial {

/// The moments a tutorial can be bound to.
enum class TutorialTrigger : std::int32_t { None = 0, StartChallenge = 1 };

}  // namespace Vorn::Tutorial
