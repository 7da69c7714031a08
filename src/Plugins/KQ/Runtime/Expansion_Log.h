#pragma once
#include <string_view>

namespace KQ::Expansion {

/// Writes "yyyy-MM-dd HH:mm:ss.fff: message" (local time) to the engine log as information.
void Log(std::string_view self);

/// Start-up hook with nothing to do; the boot calls it before any scene loads.
void DomainCleanup();

}  // namespace KQ::Expansion
