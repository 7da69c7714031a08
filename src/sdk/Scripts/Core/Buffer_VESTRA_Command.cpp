/*
 * Stamps each command with the wall clock on appending and finds the latest by scanning all
 * entries, because that clock can be set back and the last entry need not have the highest time.
 */
#include "sdk/Scripts/Core/Buffer_VESTRA_Command.h"

#include "sdk/Scripts/Core/Clock_Utc.h"

namespace VESTRA::Core {

void Buffer_VESTRA_Command::Append(Element command) { _commands.push_back({command, Clock_Utc::NowTicks()}); }

Buffer_VESTRA_Command::Element Buffer_VESTRA_Command::GetLastCommand() const {
    if (_commands.empty()) return Element::Unknown;
    const Element_VESTRA_Command_Buffer* latest = &_commands.front();
    // Ties are possible since the ticks advance in whole milliseconds; with times 5, 9, 9 the
    // strict comparison keeps the second entry.
    for (const auto& entry : _commands)
        if (entry.Time > latest->Time) latest = &entry;
    return latest->Command;
}

}  // namespace VESTRA::Core
