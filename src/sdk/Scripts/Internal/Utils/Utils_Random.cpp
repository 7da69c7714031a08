/*
 * Draws a number that has exactly eight digits, as the upper bound is exclusive.
 */
#include "sdk/Scripts/Internal/Utils/Utils_Random.h"

#include "engine/core/Random.h"

namespace VESTRA::Internal::Utils {

int Utils_Random::GetRandomNumber() { return Engine::Random::Range(10000000, 100000000); }

}  // namespace VESTRA::Internal::Utils
