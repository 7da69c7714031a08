/*
 * Prefixes a message with the current time, to the millisecond, and hands it to the engine log.
 */
#include "Plugins/KQ/Runtime/Expansion_Log.h"

#include <string>

#include "Plugins/KQ/Runtime/DateTime.h"
#include "engine/core/Log.h"

namespace KQ::Expansion {

void Log(std::string_view self) {
    Engine::Log::Info(DateTime::Now().Format("yyyy-MM-dd HH:mm:ss.fff") + ": " + std::string(self));
}

void DomainCleanup() {}

}  // namespace KQ::Expansion
