/*
 * Logs a failed check as an engine error and then returns normally, so execution continues and the
 * caller must still handle the null or false case itself. The Editor variants forward to the plain
 * ones with no build condition of their own.
 */
#include "sdk/Scripts/Core/Behaviour_VESTRA_Mono.h"

#include <string>

#include "engine/core/Log.h"

namespace VESTRA::Core {

void Behaviour_VESTRA_Mono::AssertNotNull(const void* value, std::string_view fieldName) const {
    if (!value) Engine::Log::Error("Assertion failed on " + Name() + ": " + std::string(fieldName) + " is null");
}

void Behaviour_VESTRA_Mono::EditorAssertNotNull(const void* value, std::string_view fieldName) const {
    AssertNotNull(value, fieldName);
}

void Behaviour_VESTRA_Mono::Assert(bool condition, std::string_view message) const {
    if (!condition) Engine::Log::Error("Assertion failed on " + Name() + ": " + std::string(message));
}

void Behaviour_VESTRA_Mono::EditorAssert(bool condition, std::string_view message) const { Assert(condition, message); }

}  // namespace VESTRA::Core
