#pragma once

#include <cstdint>
#include <string>

namespace Vorn::Tutorial::Configs {

/// The moments a tutorial can be bound to.
enum class TutorialTrigger : std::int32_t { None = 0, StartChallenge = 1 };

/// The trigger's name ("StartChallenge"); a value without a name as its number.
std::string TutorialTriggerName(TutorialTrigger trigger);

}  // namespace Vorn::Tutorial::Configs
