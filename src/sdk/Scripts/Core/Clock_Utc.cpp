/*
 * Reads wall time from a replaceable process-wide source, or from the system clock while that
 * source is empty. A replacement must return Unix milliseconds, because NowTicks scales its result
 * to ticks.
 */
#include "sdk/Scripts/Core/Clock_Utc.h"

#include <chrono>
#include <utility>

namespace VESTRA::Core {

namespace {
std::function<std::int64_t()>& Source() {
    static std::function<std::int64_t()> source;
    return source;
}
}  // namespace

std::int64_t Clock_Utc::NowUnixMs() {
    if (Source()) return Source()();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Clock_Utc::SetSource(std::function<std::int64_t()> unixMs) { Source() = std::move(unixMs); }

}  // namespace VESTRA::Core
